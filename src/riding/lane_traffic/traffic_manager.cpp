/*
 * Keeps a fixed stock of cars and sends hidden ones onto the road ahead of the bike. onCreate
 * picks the lane layout, onStart derives the bounds for the car count and builds the stock, and a
 * warm-up routine must finish before the physics steps send any car. Each respawn check adds at
 * most one car, while the cars themselves raise and lower the shared active count.
 */
#include "riding/lane_traffic/traffic_manager.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/random.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/lane_traffic/traffic_mover.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

// Starting from 3 seconds, the interval is used up after about fifteen checks; from then on
// forceRespawn makes every physics step a check.
constexpr float respawnQuickening = 0.2f;  // seconds
constexpr float laneClearance = 30;        // metres

int carsBetweenLaneChanges()
{
    return gameRandom().range(8, 15);
}

/// The slower the bike, the more cars.
int extraCarsFor(float topSpeed)
{
    if (topSpeed < 150)
        return 3;
    if (topSpeed < 200)
        return 2;
    if (topSpeed < 250)
        return 1;
    // A top speed of 299 km/h adds no car and 300 takes one away.
    return topSpeed <= 299 ? 0 : -1;
}

}  // namespace

void TrafficManager::onCreate()
{
    if (!Instance)
        Instance = *this;
    const auto& layouts = SceneSingleton<MainTrafficManager>::Instance()->trafficSegmentTypes;
    const auto found = std::ranges::find(layouts, "S1", &TrafficSegment::segmentName);
    // Without a layout named "S1" the optional stays empty, and value() in chooseBounds throws.
    if (found != layouts.end())
        activeTrafficSegment = *found;
}

void TrafficManager::onStart()
{
    player = findComponent<VehicleController>();
    randChangeLaneCount = carsBetweenLaneChanges();
    chooseBounds();
    targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    createVehicles();
    // Starts the timer full, so that the first check comes with the first step that is allowed to
    // run.
    elapsedRespawnTime = trafficRespawnTime;
    if (!PellionGameManager::instance->trafficSettings.trafficWarmedUp)
        start(warmUp());
}

void TrafficManager::chooseBounds()
{
    const TrafficSegment& layout = activeTrafficSegment.value();
    const auto lanes =
        static_cast<int>(layout.lanes.size() + (layout.hasOppositeLanes ? layout.oppositeLanes.size() : 0));
    const int extra = extraCarsFor(player->baseTopSpeed() * GlobalStringsContainer::msToKmhFactor);
    // For a bike of 180 km/h, extra is 2. Two lanes one way give a maximum of 8 and a minimum of
    // 7; two lanes each way give 14 and 6.
    maxNumberOfTrafficVehicles = 3 * lanes + extra;
    minNumberOfTrafficVehicles = lanes + (layout.hasOppositeLanes ? 0 : 3) + extra;

    const bool isRelaxed = player->speed() >= 30 && player->speed() <= 50;
    // With equal bounds the target can't climb: each increase passes the maximum and falls
    // straight back.
    if (isRelaxed)
        minNumberOfTrafficVehicles = maxNumberOfTrafficVehicles =
            GlobalStringsContainer::trafficDensityForRelaxMode / 6;
}

void TrafficManager::createVehicles()
{
    const MainTrafficManager& stock = *SceneSingleton<MainTrafficManager>::Instance();
    const bool isHigh = globalProgress().graphicsQuality == GraphicsQuality::HIGH;
    for (const Template& recipe : isHigh ? stock.trafficTemplatesHighGfx : stock.trafficTemplates) {
        SceneObject& car = instantiate(recipe);
        const auto mover = car.get<TrafficMover>();
        // Set before the car is added, so the index equals its place in the list; the search for a
        // car in front uses it to skip the asking car.
        mover->trafficIndex = static_cast<int>(trafficVehicles.size());
        // The bike was announced before this car was there to hear of it.
        if (const auto rider = player->object().get<MV_PlayerHandler>())
            mover->SetMotor(*rider);
        // The car was never counted as active, so parking it here must not lower the count.
        mover->Deactivate(false);
        trafficVehicles.push_back({car, car, car.get<Collider>(), mover});
    }
}

/// Shows each car once, out of sight, so that its first real showing costs nothing.
Routine TrafficManager::warmUp()
{
    for (const TrafficVehicle& vehicle : trafficVehicles) {
        vehicle.trans->setLocalPosition({0, 100, 100});
        vehicle.obj->show();
        co_await seconds(0.0005f);
        vehicle.trafficMover->Deactivate(false);
    }
    // Set last, because respawning waits for it; a car sent out earlier could be hidden again by
    // the loop above.
    PellionGameManager::instance->trafficSettings.trafficWarmedUp = true;
}

void TrafficManager::onFixedUpdate()
{
    const PellionGameManager& manager = *PellionGameManager::instance;
    if (manager.isGameOver || !manager.trafficSettings.trafficWarmedUp)
        return;

    elapsedTargetTrafficCountChangeTime += Time::delta();
    if (elapsedTargetTrafficCountChangeTime > targetTrafficCountChangeTime) {
        elapsedTargetTrafficCountChangeTime = 0;
        // With bounds of 6 and 14 the target rises by one per period up to 14, then drops to 6.
        if (++targetTrafficVehicleCount > maxNumberOfTrafficVehicles)
            targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    }

    if (forceRespawn) {
        CheckForRespawn();
        return;
    }
    elapsedRespawnTime += Time::delta();
    if (elapsedRespawnTime > trafficRespawnTime) {
        CheckForRespawn();
        elapsedRespawnTime = 0;
        trafficRespawnTime -= respawnQuickening;
        forceRespawn = trafficRespawnTime <= 0;
    }
}

void TrafficManager::CheckForRespawn()
{
    if (activeTrafficVehicleCount >= targetTrafficVehicleCount)
        return;
    const auto car = GetRandomInactiveCar();
    if (!car)
        return;

    const TrafficSegment& layout = activeTrafficSegment.value();
    const Vec3 rider = player->object().position();
    const bool oncoming = choosesOncoming();
    const bool sidesSwap = rider.x <= 0 && layout.hasOppositeLanes;
    // On a two-way road, the two lists trade roles when the rider is at x <= 0. At x = -3 a car of
    // the rider's own direction takes oppositeLanes and an oncoming one takes lanes; at x = 3 it
    // is the other way round.
    const std::vector<float>& lanes = oncoming != sidesSwap ? layout.oppositeLanes : layout.lanes;

    const float z = rider.z + trafficRespawnDistance;
    const auto count = static_cast<int>(lanes.size());
    const int first = gameRandom().range(0, count);
    // Tries each lane once from a random start: with three lanes and a start of 2, the order is 2,
    // 0, 1. If all are blocked, no car is sent in this check.
    for (int i = 0; i < count; ++i) {
        const int lane = (first + i) % count;
        if (IsLaneAvailableOnPoint(lane, oncoming, z)) {
            // The order of the && matters: grantsLaneChange advances a counter, so oncoming cars
            // must not reach it.
            car->Activate(lane, oncoming, {lanes[lane], 0, z}, !oncoming && grantsLaneChange());
            return;
        }
    }
}

Ref<TrafficMover> TrafficManager::GetRandomInactiveCar() const
{
    const auto count = static_cast<int>(trafficVehicles.size());
    const int first = gameRandom().range(0, count);
    for (int i = 0; i < count - 1; ++i) {
        const auto& mover = trafficVehicles[(first + i) % count].trafficMover;
        if (!mover->isActive)
            return mover;
    }
    return {};
}

bool TrafficManager::choosesOncoming() const
{
    if (!activeTrafficSegment->hasOppositeLanes)
        return false;
    const auto oncoming = std::ranges::count_if(trafficVehicles, [](const TrafficVehicle& vehicle) {
        return vehicle.trafficMover->isActive && vehicle.trafficMover->isOnOppositeLane;
    });
    // Oncoming cars are forced while they make up less than a quarter of the active ones. With 8
    // active, 1 oncoming forces another (3 < 7), but 2 leave it to chance (6 < 6 fails).
    return oncoming * 3 < activeTrafficVehicleCount - oncoming || gameRandom().range(0, 2) == 0;
}

bool TrafficManager::grantsLaneChange()
{
    // With a count of 8, seven cars are refused and the eighth is granted; then a new count is
    // drawn.
    if (++curChangeLaneNo < randChangeLaneCount)
        return false;
    randChangeLaneCount = carsBetweenLaneChanges();
    curChangeLaneNo = 0;
    return true;
}

bool TrafficManager::IsLaneAvailableOnPoint(int lane, bool oncoming, float z) const
{
    // A car in the middle of a lane change blocks both its lanes. Lane numbers are compared only
    // within one direction, since each direction numbers its own list. With a frontLength of 5,
    // the spot must be at least 35 metres from the car's position.
    return std::ranges::none_of(trafficVehicles, [&](const TrafficVehicle& vehicle) {
        const TrafficMover& car = *vehicle.trafficMover;
        return car.isActive && car.isOnOppositeLane == oncoming && car.usesLane(lane) &&
               std::abs(vehicle.trans->localPosition().z - z) < car.frontLength + laneClearance;
    });
}

FrontVehicle TrafficManager::GetFrontVehicleDistanceAndSpeed(int askingIndex, int lane, int occupyingLane,
                                                             float frontZ) const
{
    FrontVehicle nearest;
    for (const TrafficVehicle& vehicle : trafficVehicles) {
        const TrafficMover& car = *vehicle.trafficMover;
        const bool sharesLane = car.usesLane(lane) || (occupyingLane >= 0 && car.usesLane(occupyingLane));
        if (!car.isActive || car.isOnOppositeLane || car.trafficIndex == askingIndex || !sharesLane)
            continue;

        // The position is taken as the car's middle. At z = 100 with a frontLength of 5 it spans
        // 95 to 105, so a frontZ of 60 is 35 metres away and one of 97 is inside, which ends the
        // search.
        const float back = vehicle.trans->localPosition().z - car.frontLength;
        const float front = back + 2 * car.frontLength;
        if (back < frontZ && frontZ < front)
            return {0, car.curSpeed, true};
        if (frontZ <= front && back - frontZ < nearest.distance)
            nearest = {back - frontZ, car.curSpeed};
    }
    // With no car ahead this still holds the huge default distance, which callers can compare as
    // usual.
    return nearest;
}

}  // namespace pellion
