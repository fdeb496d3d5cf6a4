#pragma once

#include "engine/scene/behaviour.h"

#include <vector>

namespace pellion {

class VehicleController;

/// Brings the bike's model to life under the rider: it surges ahead of him on the gas, dives on the brake and
/// buzzes with speed, and its wheels turn.
class ChassisMotion final : public Behaviour {
public:
    Ref<VehicleController> vehicle;
    std::vector<Ref<SceneObject>> wheels;
    float wheelRadius = 0.31f;  // metres
    float surge = 0.0035f;      // metres ahead for each m/s² of acceleration
    float squat = 0.07f;        // degrees nose up, likewise
    float settleTime = 0.16f;   // seconds
    float buzz = 0.0022f;       // metres at the top speed
    float buzzesPerSecond = 17;

private:
    void onEnable() override;
    void onUpdate() override;

    float lastSpeed_ = 0;     // m/s
    float acceleration_ = 0;  // m/s², as the springs have it
    float accelerationRate_ = 0;
};

}  // namespace pellion
