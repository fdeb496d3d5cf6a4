/*
 * Keeps the road ahead of the player stocked during a ride. When the player spawns, GetPlayer
 * copies the level's and the stage's data into spawnerSettings and starts repeating checks. Each
 * check drops from its kind's list what has gone or been passed, then refills the list from the
 * pool. Collected badges leave their list through an event, and the end of the missions stops the
 * checks. The helpers read the player and the lanes from spawnerSettings, so nothing may be placed
 * before GetPlayer has run.
 */
#include "riding/pickups/pickup_spawner.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "kits/pool/object_pool.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {
namespace {

constexpr float propHeight = 0.9f;     // metres
constexpr float placingSpread = 20;    // metres beyond the offset
constexpr float badgeLeftBehind = 50;  // metres
constexpr int ridingLanes = 4;
constexpr int powerUpLanesInTurn = 3;

/// A random lane below `laneCount` that runs the player's way.
int ownLane(int laneCount)
{
    // In two-way mode lanes 0 and 1 are oncoming. With four lanes this gives 2 or 3 there, and 0
    // to 3 otherwise.
    return gameRandom().range(game().IsTwoWayMode() ? 2 : 0, laneCount);
}

const Template& anyOf(const std::vector<Template>& recipes)
{
    return recipes.at(gameRandom().range(0, static_cast<int>(recipes.size())));
}

}  // namespace

void PickupSpawner::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { GetPlayer(player); });
    whileEnabled(RoadPickup::OnPickupTriggerEvent, [this](RoadPickup& pickup) { RemovePickupFromList(pickup); });
    whileEnabled(PellionGameManager::OnAllMissionsCompleteEvent,
                 [this](LevelCompletedResult result) { DisableAllPickups(result); });
}

void PickupSpawner::GetPlayer(MV_PlayerHandler& player)
{
    const GameplayUI& hud = PellionGameManager::instance->gameplayUI;
    SpawnerSettings& settings = spawnerSettings;
    settings.playerTransform = player.object();
    settings.isPickupMission = game().isPickupMission();
    settings.isBlockerMission = game().isBlockersMission();
    settings.isCarMission = hud.trafficPooling->isSpecificCarMission();
    settings.lines = hud.trafficPooling->lines;
    spawnPool = hud.spawnPool;

    // A player who spawns again would otherwise have two sets of timers running.
    cancelCalls();
    // Only the mission's timer depends on career mode; the two below start in any mode.
    if (CanSpawnPickups())
        startMissionTimer();

    settings.checkPoint = game().stageData.checkPoint;
    callEvery("SpawnCheckPoints", 8, 10, [this] { SpawnCheckPoints(); });

    settings.cachedPowerupsList = game().GetPowerUpsList();
    settings.totalPowerUps = static_cast<int>(settings.cachedPowerupsList.size());
    callEvery("SpawnPowerUps", 8, 5, [this] { SpawnPowerUps(); });
}

void PickupSpawner::startMissionTimer()
{
    // A level gets one mission timer at most: badges go before blockers, and blockers before the
    // car, should several flags be set.
    SpawnerSettings& settings = spawnerSettings;
    if (settings.isPickupMission) {
        const Pickup* badge = game().GetPickup(PickupToCollect::BADGE);
        settings.pickupToSpawn = badge ? *badge : Pickup{};
        callEvery("SpawnPickups", 5, settings.trafficSpawnInterval, [this] { SpawnPickups(); });
    } else if (settings.isBlockerMission) {
        settings.cachedBlockers = game().GetAllBlockers();
        callEvery("SpawnBlockers", 10, settings.blockerSpawnTime, [this] { SpawnBlockers(); });
    } else if (settings.isCarMission) {
        settings.carToSpawn = MV_TrafficPooling::Instance()->GetRequiredVehicleFromList();
        callEvery("SpawnTraffic", 10, settings.trafficSpawnInterval, [this] { SpawnTraffic(); });
    }
}

bool PickupSpawner::CanSpawnPickups() const
{
    return globalProgress().selectedGameMode == SelectedMainModeType::CAREER;
}

void PickupSpawner::Spawn(const Template& recipe, int maxSpawnCount, SpawnedObjects& list, float spawnOffset,
                          float xPos, float yPos)
{
    // Removing first frees the place that fill then takes. With an offset of 250, a thing goes
    // once the player is more than 250 metres past it, and its successor stands 250 to 270 ahead.
    removePassed(list, spawnOffset);
    fill(list, maxSpawnCount, recipe, spawnOffset, xPos, yPos);
}

void PickupSpawner::SpawnPickups()
{
    SpawnerSettings& settings = spawnerSettings;
    removePassed(settings.spawnedPickups, badgeLeftBehind);
    // Leaves out the outermost lanes: of four, 1 or 2 is drawn. The lane is drawn once per check,
    // so badges placed together stand in one lane.
    fill(settings.spawnedPickups, GlobalStringsContainer::totalPickupsToEnableAtOnce, settings.pickupToSpawn.pickup,
         settings.pickupSpawnOffset, laneX(gameRandom().range(1, laneCount() - 1)), propHeight);
}

void PickupSpawner::SpawnBlockers()
{
    SpawnerSettings& settings = spawnerSettings;
    const float x = laneX(ownLane(laneCount()));
    Spawn(anyOf(settings.cachedBlockers), GlobalStringsContainer::totalBlockersToEnableAtOnce, settings.spawnedBlockers,
          settings.blockerSpawnOffset, x, propHeight);
}

void PickupSpawner::SpawnCheckPoints()
{
    SpawnerSettings& settings = spawnerSettings;
    Spawn(settings.checkPoint, 1, settings.checkPointList, settings.checkPointSpawnOffset, 0, propHeight);
}

void PickupSpawner::SpawnTraffic()
{
    // A car's origin is on the ground.
    SpawnerSettings& settings = spawnerSettings;
    Spawn(settings.carToSpawn, 1, settings.carsList, settings.carSpawnOffset, laneX(ownLane(ridingLanes)), 0);
}

void PickupSpawner::SpawnPowerUps()
{
    SpawnerSettings& settings = spawnerSettings;
    const auto spawnIn = [&](int lane, const Template& recipe) {
        Spawn(recipe, 1, settings.spawnPowerUpsList, settings.powerUpSpawnOffset, laneX(lane), propHeight);
    };

    const int level = PellionGameManager::instance->CurrentLevel();
    // This is the component's own setting, not the one that CanSpawnPickups reads.
    if (selectedGameMode == SelectedMainModeType::ENDLESS) {
        spawnIn(currentLaneIndex, settings.cachedPowerupsList.at(currentPowerUpIndex));
        // Lane and power-up move on at each check, even if the last one is still on the road and
        // nothing is placed. Lanes run 0, 1, 2, 0.
        currentLaneIndex = (currentLaneIndex + 1) % powerUpLanesInTurn;
        currentPowerUpIndex = (currentPowerUpIndex + 1) % settings.totalPowerUps;
    } else if (level == 2) {
        // Level 2 has only the first power-up, on the player's side. Later levels draw from them
        // all, in any of four lanes, and lower ones place none.
        coinsPickup = settings.cachedPowerupsList.at(0);
        spawnIn(ownLane(ridingLanes), coinsPickup);
    } else if (level > 2) {
        const int lane = gameRandom().range(0, ridingLanes);
        spawnIn(lane, anyOf(settings.cachedPowerupsList));
    }
}

void PickupSpawner::SpawnFinishPoint(LevelCompletedResult result)
{
    if (result != LevelCompletedResult::COMPLETE)
        return;
    logInfo("Spawn Finish Point");
    // Kept out of the lists, so ClearAllPickups leaves it standing.
    spawnPool->spawn(game().stageData.finishPoint, placeAhead(spawnerSettings.finishPointSpawnOffset, 0, propHeight),
                     fromEuler(Vec3(0)));
}

void PickupSpawner::RemovePickupFromList(RoadPickup& pickup)
{
    // Badges alone are taken back here; for other pickups erase finds nothing and the pool is left
    // alone.
    if (std::erase(spawnerSettings.spawnedPickups, Ref<SceneObject>(pickup.object())) > 0)
        spawnPool->despawn(pickup.object());
}

void PickupSpawner::DisableAllPickups(LevelCompletedResult)
{
    ClearAllPickups();
}

void PickupSpawner::ClearAllPickups()
{
    cancelCalls();
    const SpawnerSettings& settings = spawnerSettings;
    for (const SpawnedObjects* list : {&settings.spawnedPickups, &settings.spawnedBlockers, &settings.checkPointList}) {
        for (const auto& spawned : *list)
            spawnPool->despawn(spawned);
    }
}

/// Also forgets whatever has been removed by another rule, or its kind would never come again.
void PickupSpawner::removePassed(SpawnedObjects& list, float distance)
{
    const float here = spawnerSettings.playerTransform->position().z;
    const auto isGone = [&](const Ref<SceneObject>& spawned) {
        // A thing has gone when the pool has it back, when it is hidden, or when it is passed by
        // more than the distance: at z 300 with 50, beyond 350.
        return !spawnPool->isSpawned(spawned) || !spawned->isActive() || here > spawned->position().z + distance;
    };
    // Despawning comes before erasing, since the list holds the references that the pool needs.
    for (const auto& spawned : list) {
        if (isGone(spawned))
            spawnPool->despawn(spawned);
    }
    std::erase_if(list, isGone);
}

void PickupSpawner::fill(SpawnedObjects& list, int count, const Template& recipe, float offset, float x, float y)
{
    while (std::ssize(list) < count) {
        const auto spawned = spawnPool->spawn(recipe, placeAhead(offset, x, y), fromEuler(Vec3(0)));
        if (const auto car = spawned->get<MV_TrafficCar>()) {
            // A car that thought itself in another lane would cross the road at its next lane change.
            const auto& lanes = spawnerSettings.lines;
            const auto offsetOf = [x](const auto& lane) { return std::abs(lane->position().x - x); };
            // The nearest lane by x: with lanes at -6, -2, 2 and 6 and x at 2, the distances are
            // 8, 4, 0 and 4, giving index 2.
            car->currentLine = static_cast<int>(std::ranges::min_element(lanes, {}, offsetOf) - lanes.begin());
            car->SetImmobility(false);
        }
        list.push_back(spawned);
    }
}

Vec3 PickupSpawner::placeAhead(float offset, float x, float y) const
{
    // Each thing draws its own distance, which spreads those placed in one fill along the road.
    return {x, y, spawnerSettings.playerTransform->position().z + gameRandom().range(offset, offset + placingSpread)};
}

float PickupSpawner::laneX(int lane) const
{
    // The stage needs at least four lanes, as cars and power-ups draw from ridingLanes without
    // asking laneCount.
    return spawnerSettings.lines.at(lane)->position().x;
}

int PickupSpawner::laneCount() const
{
    return static_cast<int>(spawnerSettings.lines.size());
}

}  // namespace pellion
