#pragma once

#include "riding/lane_traffic/main_traffic_manager.h"

#include <optional>

namespace pellion {

class Collider;
class TrafficMover;
class VehicleController;

struct TrafficVehicle {
    Ref<SceneObject> obj;
    Ref<SceneObject> trans;
    Ref<Collider> collider;
    Ref<TrafficMover> trafficMover;
};

struct FrontVehicle {
    static constexpr float none = 999999;

    float distance = none;  // metres to its back
    float speed = none;
    bool isInside = false;
};

/// Sends idle cars into free lanes ahead of the player, toward a number that climbs over time and then starts again.
class TrafficManager final : public Behaviour {
public:
    static inline Ref<TrafficManager> Instance;

    bool forceRespawn = false;                // a respawn check in every physics step
    float trafficRespawnTime = 3;             // seconds between checks; each check shortens it
    float trafficRespawnDistance = 250;       // metres ahead of the player
    float targetTrafficCountChangeTime = 20;  // seconds

    std::optional<TrafficSegment> activeTrafficSegment;  // the layout named "S1"
    std::vector<TrafficVehicle> trafficVehicles;
    int activeTrafficVehicleCount = 0;
    int targetTrafficVehicleCount = 0;
    int maxNumberOfTrafficVehicles = 15;
    int minNumberOfTrafficVehicles = 5;
    int randChangeLaneCount = 10;  // every so many cars, one may change lanes
    int curChangeLaneNo = 0;
    Ref<VehicleController> player;

    void CheckForRespawn();
    /// May miss the only idle car: one of them is left out of each search.
    Ref<TrafficMover> GetRandomInactiveCar() const;
    bool IsLaneAvailableOnPoint(int lane, bool oncoming, float z) const;
    /// The nearest car of the player's direction ahead of `frontZ`, in either lane; `occupyingLane` may be -1.
    FrontVehicle GetFrontVehicleDistanceAndSpeed(int askingIndex, int lane, int occupyingLane, float frontZ) const;

private:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

    void chooseBounds();
    void createVehicles();
    Routine warmUp();
    bool choosesOncoming() const;
    bool grantsLaneChange();

    float elapsedRespawnTime = 0;
    float elapsedTargetTrafficCountChangeTime = 0;
};

}  // namespace pellion
