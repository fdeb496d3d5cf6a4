#pragma once

#include "core/global_strings_container.h"
#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class Material;
class MV_PlayerHandler;
class VehicleController;

enum class TrafficState { GoingForward, ChangingLane };
enum class HornType { Car, Bus, Truck };

/// Moves one car of the lane traffic along its lane, without physics.
///
/// Its lamps are the objects under it named "stop_left", "stop_right", "stop_middle" (optional), "shortlight_left",
/// "shortlight_right", "backlight_left", "backlight_right", "signal_left", "signal_right" and "light_ground".
class TrafficMover final : public Behaviour {
public:
    static constexpr float kmh = GlobalStringsContainer::oneOverMsToKmhFactor;

    HornType hornType = HornType::Car;  // a truck does not move over for the player's horn
    float halfWidth = 1.5f;             // metres
    float frontLength = 5;
    float deactivationBackDistance = 50;  // metres from the player
    float deactivationForwardDistance = 450;
    float throttleDamping = 10;  // per second
    float throttlePower = 16;    // m/s²
    float brakePower = 150 * kmh;
    std::vector<Ref<SceneObject>> lightsForHighGfx;  // shown in rain
    std::vector<Ref<SceneObject>> wheelsForHighGfx;
    float wheelRadiusForHighGfx = 1;  // metres
    Color lightColor;                 // of the pool of light on the ground

    int trafficIndex = 0;
    bool isActive = false;
    bool isOnOppositeLane = false;
    int laneId = 0;
    int occupyingLaneId = -1;  // the lane that it is moving into, if any
    float occupyingLaneX = 0;
    bool canChangeLane = false;  // once
    TrafficState trafficState = TrafficState::GoingForward;
    float curSpeed = 50 * kmh;  // m/s
    float targetSpeed = 50 * kmh;
    float throttleVal = 0;
    float brakeVal = 0;
    float laneChangeSpeed = 0.8f;      // m/s sideways
    float laneChangeMinDistance = 20;  // it only changes lanes between these many metres ahead of the player
    float laneChangeMaxDistance = 120;
    bool isSignalingLeft = false;
    bool isSignalingRight = false;

    Ref<MV_PlayerHandler> motorMover;
    Ref<VehicleController> playerVehicle;
    float motorHalfWidth = 0;

    void SetMotor(MV_PlayerHandler& handler);
    /// Puts the car on the road, provided that it knows the player's bike.
    void Activate(int lane, bool oncoming, Vec3 position, bool mayChangeLane);
    /// Parks the car out of sight.
    void Deactivate(bool lowerActiveCount);
    void StartChangingLane(int lane, float x);

    bool usesLane(int lane) const { return laneId == lane || occupyingLaneId == lane; }

private:
    using Lamps = std::vector<Ref<SceneObject>>;

    void onEnable() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void moveSideways();
    void playPassSound(float ahead);
    void followCarAhead();
    void heedHorn(float ahead);
    void tryLaneChange(float ahead);

    // traffic_mover_lights.cpp
    void onCreate() override;
    void setLightsForActivation();
    void blinkIndicators();
    void flashAtPlayer(float ahead);
    Routine flashHeadLights();
    void fadeLightPool(float ahead);

    Lamps stopLights_;
    Lamps headLights_;
    Lamps tailLights_;
    Ref<SceneObject> leftSignal_;
    Ref<SceneObject> rightSignal_;
    Ref<SceneObject> lightGround;
    std::shared_ptr<Material> lightMat;
    bool isLightGroundActive = false;

    bool hasGivenOvertakeScore = false;  // the pass sound has played
    bool hasDoneSelector = false;        // the headlights have flashed
    bool signalBlink = false;
    float signalBlinkTimer = 0;
    float signalBlinkTime = 0.3f;  // seconds on, and off
};

}  // namespace pellion
