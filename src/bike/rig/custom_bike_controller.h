#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class VehicleController;

/// Steers from the keyboard and swings a handlebar that was modelled facing along -x. An alternative to
/// `handlebar::Steering`; it needs an `AxisCurrentState` in the scene.
class CustomBikeController final : public Behaviour {
public:
    Ref<SceneObject> steeringWheel;
    float rotationSpeed = 20;           // degrees per frame
    float yRotationClampingValue = 25;  // degrees either side of rest
    float zRotationClampingValue = 15;
    float duration = 0.5f;  // seconds after the start over which the turning rate ramps in
    float minimum = 0;      // the ramp's two ends
    float maximum = 1;
    float smoothLerpTime = 1;    // share of the way back to its place that the handlebar covers in a frame
    float resetDuration = 0.1f;  // easing of its rotation back to rest, per second

private:
    void onStart() override;
    void onUpdate() override;
    void steerByKeyboard();
    void returnToRest();

    Ref<VehicleController> m_BikeController;
    double startTime_ = 0;
    Vec3 startingPosition_{0};
    Quat startingRotation_;
};

}  // namespace pellion
