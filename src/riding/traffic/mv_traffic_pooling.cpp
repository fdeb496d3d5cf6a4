/*
 * Recycles a fixed set of cars: onStart spawns them all hidden, and later steps show, move and
 * hide them instead of making new ones. Once the ride has started, a frame looks for cars outside
 * a window from 25 m behind to 325 m ahead of the reference, and ReAlignTraffic draws a new lane
 * and distance for them. A kilometre mark replaces that step for one frame with a wall of idle
 * cars. Both ways end in place, which hides a car again if it would overlap another.
 */
#include "riding/traffic/mv_traffic_pooling.h"

#include "core/global_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/pool/object_pool.h"
#include "riding/mv_bounds_extension.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_play_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_car.h"

namespace pellion {
namespace {

// Metres from the reference.
constexpr float farthestBehind = 25;
// Must stay above farthestPlacing, or a car just put down could count as out of range and be
// placed again in the next frame.
constexpr float farthestAhead = 325;
constexpr int nearestPlacing = 250;
constexpr int farthestPlacing = 300;
constexpr float wallDistance = 200;

// The wall fills lanes 0 to 3, so lines needs at least that many entries: laneX throws beyond
// them.
constexpr std::size_t wallWidth = 4;  // cars

}  // namespace

Ref<MV_TrafficPooling> MV_TrafficPooling::Instance()
{
    static Ref<MV_TrafficPooling> cached;
    if (!cached)
        cached = findComponent<MV_TrafficPooling>();
    return cached;
}

void MV_TrafficPooling::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnDistanceTraveled, [this](float km) { DistanceTravelled(km); });
    whileEnabled(PellionGameManager::OnAllMissionsCompleteEvent,
                 [this](LevelCompletedResult result) { DisableAllTraffic(result); });
}

void MV_TrafficPooling::onStart()
{
    totalTrafficCars = static_cast<int>(trafficCars.size());
    logInfo("TotalCars: {}", totalTrafficCars);
    GenerateRandomList();
    if (const auto camera = Camera::main())
        reference = defaultRef = camera->object();
    CreateTraffic();
}

void MV_TrafficPooling::GenerateRandomList()
{
    // The mission's car is to be the only one of its kind on the road.
    for (TrafficCars& entry : trafficCars) {
        // The entry stays in the list with no copies, so GetRequiredVehicleFromList can still find
        // its template.
        if (entry.vehicleType == RequiredVehicleType())
            entry.frequence = 0;
    }
    randomTrafficCars = gameRandom().permutation(totalTrafficCars);
}

void MV_TrafficPooling::CreateTraffic()
{
    for (const int index : randomTrafficCars) {
        const TrafficCars& entry = trafficCars.at(index);
        for (int copy = 0; copy < entry.frequence; ++copy) {
            const auto car = spawnPool->spawn(entry.trafficCar);
            _trafficCars.push_back(car->get<MV_TrafficCar>());
            car->hide();
        }
    }
}

void MV_TrafficPooling::onUpdate()
{
    if (hasEnded_)
        return;

    freeSlotsOfHiddenCars();
    const auto handler = MV_GamePlayHandler::Instance();
    if (canAnimateBlockedTraffic)
        AnimateBlockedTraffic();
    else if (handler && handler->gameStarted)
        AnimateTraffic();
}

void MV_TrafficPooling::AnimateTraffic()
{
    const float here = reference->position().z;
    for (const auto& car : _trafficCars) {
        const float z = car->object().position().z;
        // Hidden cars are tested too, which is how they get back on the road. With the reference
        // at z 1000, a car at 974 or 1326 is placed anew, while one at 976 is left alone.
        if (here > z + farthestBehind || here < z - farthestAhead)
            ReAlignTraffic(*car);
    }
}

void MV_TrafficPooling::ReAlignTraffic(MV_TrafficCar& car)
{
    if (!car.object().isActive()) {
        if (enabledCarsCount >= maximumCarsToEnableAtOnce)
            return;
        // The slot is taken before placing; if place hides the car again, the last call here gives
        // it back.
        slotHolders_.push_back(car);
    }
    const int lane = gameRandom().range(0, laneCount());
    place(car, lane, static_cast<float>(gameRandom().range(nearestPlacing, farthestPlacing)));
    freeSlotsOfHiddenCars();
}

void MV_TrafficPooling::DistanceTravelled(float km)
{
    if (km >= static_cast<float>(distanceToCoverInKM)) {
        // Moves on by one kilometre a call, so after a jump from 0.9 to 3.2 km the marks 1, 2 and
        // 3 take three calls.
        ++distanceToCoverInKM;
        canAnimateBlockedTraffic = true;
    }
}

void MV_TrafficPooling::AnimateBlockedTraffic()
{
    // Cleared before the count, so a wall that finds fewer than four idle cars is dropped, not
    // tried again in the next frame.
    canAnimateBlockedTraffic = false;
    despawnedCarsList.clear();
    for (const auto& car : _trafficCars) {
        if (!car->object().isActiveInHierarchy() && despawnedCarsList.size() < wallWidth)
            despawnedCarsList.push_back(car);
    }
    if (despawnedCarsList.size() < wallWidth)
        return;

    int lane = 0;
    for (const auto& car : despawnedCarsList)
        SpawnBlockedTraffic(*car, lane++);
}

void MV_TrafficPooling::SpawnBlockedTraffic(MV_TrafficCar& car, int lane)
{
    place(car, lane, wallDistance);
}

/// Shows the car in the lane, or leaves it hidden there when another is in the way.
void MV_TrafficPooling::place(MV_TrafficCar& car, int lane, float distanceAhead)
{
    SceneObject& body = car.object();
    const float x = laneX(lane);
    // Judged by the lane's middle, not the scattered position: with lanes at x -6, -2, 2 and 6,
    // the first two are oncoming.
    const bool isOncoming = game().IsTwoWayMode() && x <= 0;
    const float scatter = gameRandom().range(-car.laneScatter, car.laneScatter);

    body.setPosition({x + scatter, body.position().y, reference->position().z + distanceAhead});
    body.setEuler({0, isOncoming ? 180 : 0, 0});
    body.show();
    car.currentLine = lane;
    car.OnReAligned();
    // Checked last, with the car at its new position. A car hidden here stays there, inside the
    // window, so AnimateTraffic does not try it again until it has fallen out of range.
    if (CheckIfClipping(*car.triggerCollider))
        body.hide();
}

bool MV_TrafficPooling::CheckIfClipping(const BoxCollider& box) const
{
    return std::ranges::any_of(_trafficCars, [&](const auto& other) {
        return other->object().isActive() && !box.object().isUnder(other->object()) &&
               MV_BoundsExtension::ContainBounds(box.object(), box.bounds(), other->triggerCollider->bounds());
    });
}

/// Cars also hide themselves and are despawned, and the traffic would dry up if those kept their slots.
void MV_TrafficPooling::freeSlotsOfHiddenCars()
{
    // If three of eight holders have been hidden, the count drops to 5 and three other cars may
    // come out.
    std::erase_if(slotHolders_, [](const auto& car) { return !car->object().isActive(); });
    enabledCarsCount = static_cast<int>(slotHolders_.size());
}

void MV_TrafficPooling::DisableAllTraffic(LevelCompletedResult)
{
    callAfter("DisableTraffic", 1, [this] { DisableTraffic(); });
}

void MV_TrafficPooling::DisableTraffic()
{
    // Without this, the next frame would take the hidden cars for idle ones and could put them
    // back on the road.
    hasEnded_ = true;
    for (const auto& car : _trafficCars)
        car->object().hide();
    freeSlotsOfHiddenCars();
}

void MV_TrafficPooling::DestroyAllTraffic(bool disable)
{
    // No car is destroyed or hidden, and onUpdate goes on placing them. Letting go sets the volume
    // to 1, whatever it was before.
    for (const auto& car : _trafficCars) {
        car->rigid->isKinematic = disable;
        car->engineSoundSource->volume = disable ? 0 : 1;
    }
}

bool MV_TrafficPooling::isSpecificCarMission() const
{
    return game().IsSpecificCarMission();
}

VEHICLETYPE MV_TrafficPooling::RequiredVehicleType() const
{
    return game().GetRequiredVehicleType();
}

Template MV_TrafficPooling::GetRequiredVehicleFromList() const
{
    const auto found = std::ranges::find(trafficCars, RequiredVehicleType(), &TrafficCars::vehicleType);
    return found == trafficCars.end() ? Template{} : found->trafficCar;
}

}  // namespace pellion
