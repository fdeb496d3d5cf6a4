#pragma once

#include "core/stores/stage_data_asset.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;
class ObjectPool;
class RoadPickup;

using SpawnedObjects = std::vector<Ref<SceneObject>>;

struct SpawnerSettings {
    // Metres ahead of the player at which a thing is placed. All but badges go again as far behind.
    float pickupSpawnOffset = 250;
    float blockerSpawnOffset = 250;
    float checkPointSpawnOffset = 250;
    float powerUpSpawnOffset = 200;
    float carSpawnOffset = 200;
    float finishPointSpawnOffset = 250;

    float blockerSpawnTime = 10;     // seconds between checks
    float trafficSpawnInterval = 3;  // the same for badges and for the mission's car

    // Taken from the level and the stage when the player spawns.
    bool isPickupMission = false;
    bool isBlockerMission = false;
    bool isCarMission = false;
    Ref<SceneObject> playerTransform;
    std::vector<Ref<SceneObject>> lines;
    Pickup pickupToSpawn;
    Template carToSpawn;
    Template checkPoint;
    std::vector<Template> cachedBlockers;
    std::vector<Template> cachedPowerupsList;
    int totalPowerUps = 0;

    // What is on the road.
    SpawnedObjects spawnedPickups;
    SpawnedObjects spawnedBlockers;
    SpawnedObjects carsList;
    SpawnedObjects checkPointList;
    SpawnedObjects spawnPowerUpsList;
};

/// Places what a ride meets besides traffic, one of each kind at a time: checkpoints, power-ups, and the badges,
/// blockers or car of the level's mission.
class PickupSpawner final : public Behaviour {
public:
    SpawnerSettings spawnerSettings;
    /// `ENDLESS` takes power-ups and lanes in turn; any other value goes by the level's number.
    SelectedMainModeType selectedGameMode = SelectedMainModeType::CAREER;

    Ref<ObjectPool> spawnPool;
    int currentLaneIndex = 0;
    int currentPowerUpIndex = 0;
    Template coinsPickup;

    /// Starts the ride's timers.
    void GetPlayer(MV_PlayerHandler& player);
    bool CanSpawnPickups() const;

    /// Takes back what the player has left `spawnOffset` behind, and fills the list that far ahead.
    void Spawn(const Template& recipe, int maxSpawnCount, SpawnedObjects& list, float spawnOffset, float xPos,
               float yPos);

    // One check of each kind.
    void SpawnPickups();
    void SpawnBlockers();
    void SpawnCheckPoints();
    void SpawnPowerUps();
    void SpawnTraffic();

    void SpawnFinishPoint(LevelCompletedResult result);
    void RemovePickupFromList(RoadPickup& pickup);
    /// Stops the timers, and removes badges, blockers and checkpoints.
    void DisableAllPickups(LevelCompletedResult result);

private:
    void onEnable() override;

    void startMissionTimer();
    void ClearAllPickups();
    void removePassed(SpawnedObjects& list, float distance);
    void fill(SpawnedObjects& list, int count, const Template& recipe, float offset, float x, float y);
    Vec3 placeAhead(float offset, float x, float y) const;
    float laneX(int lane) const;
    int laneCount() const;
};

}  // namespace pellion
