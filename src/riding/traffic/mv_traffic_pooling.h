#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class BoxCollider;
class MV_TrafficCar;
class ObjectPool;

struct TrafficCars {
    Template trafficCar;                         // carries an `MV_TrafficCar` and a marker
    VEHICLETYPE vehicleType = VEHICLETYPE::CAR;  // the marker's
    int frequence = 1;                           // copies in the pool
};

/// Keeps a fixed set of cars around the camera: one that falls behind is put back ahead. Every kilometre, four idle
/// cars come as a wall across the road.
class MV_TrafficPooling final : public Behaviour {
public:
    std::vector<TrafficCars> trafficCars;
    std::vector<Ref<SceneObject>> lines;  // the lanes, at least four, from left to right; only their x counts
    Ref<ObjectPool> spawnPool;
    int maximumCarsToEnableAtOnce = 8;  // a wall's cars come on top
    int totalProminentCars = 1;         // kept by the markers, which mark a car only while it is 0

    Ref<SceneObject> reference;  // the point that the traffic stays around
    Ref<SceneObject> defaultRef;
    bool canAnimateBlockedTraffic = false;  // the next frame builds a wall
    int distanceToCoverInKM = 1;            // where the next wall is due
    int enabledCarsCount = 0;
    int totalTrafficCars = 0;
    std::vector<int> randomTrafficCars;  // the order in which the entries' cars were made
    std::vector<Ref<MV_TrafficCar>> _trafficCars;
    std::vector<Ref<MV_TrafficCar>> despawnedCarsList;  // those picked for the last wall

    /// The scene's pool, if it has one.
    static Ref<MV_TrafficPooling> Instance();

    float laneX(int lane) const { return lines.at(lane)->position().x; }
    int laneCount() const { return static_cast<int>(lines.size()); }

    void DistanceTravelled(float km);
    void ToggleBlockedSpawning() { canAnimateBlockedTraffic = !canAnimateBlockedTraffic; }

    /// `DisableTraffic`, a second from now.
    void DisableAllTraffic(LevelCompletedResult result);
    /// Clears the road for the rest of the ride.
    void DisableTraffic();
    /// Freezes and silences every car, or lets them go on.
    void DestroyAllTraffic(bool disable);

    /// Places anew every car that is too far from the reference.
    void AnimateTraffic();
    /// Puts the car far ahead in a random lane, unless it is idle and enough cars are out.
    void ReAlignTraffic(MV_TrafficCar& car);
    void SpawnBlockedTraffic(MV_TrafficCar& car, int lane);
    /// Whether a car's look-ahead box reaches into another's.
    bool CheckIfClipping(const BoxCollider& box) const;

    void SetCameraReference(SceneObject& transform) { reference = transform; }
    void ResetReference() { reference = defaultRef; }

    bool isSpecificCarMission() const;
    VEHICLETYPE RequiredVehicleType() const;
    /// The template of the kind that the level's mission asks for; an empty one when there is none.
    Template GetRequiredVehicleFromList() const;

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void GenerateRandomList();
    void CreateTraffic();
    void AnimateBlockedTraffic();
    void place(MV_TrafficCar& car, int lane, float distanceAhead);
    void freeSlotsOfHiddenCars();

    std::vector<Ref<MV_TrafficCar>> slotHolders_;  // the cars that `enabledCarsCount` counts
    bool hasEnded_ = false;
};

}  // namespace pellion
