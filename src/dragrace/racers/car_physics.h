#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The pitch that a racer asks of its bike's body. `BodyPitch` shows it.
class CarPhysics final : public Behaviour {
public:
    Ref<SceneObject> RotatingPart;
    float DrivingRotation = 0;  // degrees, nose up
    float NitroRotation = 0;
    float BrakingRotation = 0;
    float Damping = 1;

    Quat desiredRotation;
    float elapsed = 0;  // since the angle last changed
    float currentAngle = 0;

    void RotateDriving() { Rotate(DrivingRotation); }
    void RotateNitro() { Rotate(NitroRotation); }
    void RotateBraking() { Rotate(BrakingRotation); }
    void Rotate(float angle);

private:
    void onUpdate() override;
};

}  // namespace pellion
