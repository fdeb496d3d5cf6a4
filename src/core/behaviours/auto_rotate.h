#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Spins its object about its own axes.
class AutoRotate final : public Behaviour {
public:
    float Speed = 5;  // degrees a second, on each axis that is on
    bool RotateOnX = true;
    bool RotateOnY = true;
    bool RotateOnZ = true;

private:
    void onUpdate() override { object().rotate(Vec3(RotateOnX, RotateOnY, RotateOnZ) * Speed * Time::delta()); }
};

}  // namespace pellion
