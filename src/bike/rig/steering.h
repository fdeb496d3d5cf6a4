#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {
class VehicleController;
}

// A namespace of its own, as `Steering` is also the player's choice between buttons and tilt.
namespace pellion::handlebar {

/// Turns the handlebar that it sits on toward the steering.
class Steering final : public Behaviour {
public:
    float maximumYRotationAngle = 13;  // degrees
    float rotationTime = 0.5f;         // easing, per second

private:
    void onStart() override;
    void onUpdate() override;
    void readSteering();

    Ref<VehicleController> player_;
    float h_ = 0;
};

}  // namespace pellion::handlebar
