#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Leans a bike and its rider, modelled upside down and facing along x, by a steering and a speed that are set on it.
class MotorCycleTilter final : public Behaviour {
public:
    float maxTilt = 1.5f;  // times 30 degrees
    Ref<SceneObject> mainBody;
    Ref<SceneObject> mainRider;
    float steer = 0;                   // -1 to 1
    float rigidVelocityMagnitude = 0;  // m/s; the full lean takes 37

private:
    void onFixedUpdate() override;

    float steer2_ = 0;
    float motorRotation_ = 0;
};

}  // namespace pellion
