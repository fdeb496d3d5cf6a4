#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The simplest bike: it runs along the road without physics, moved by the two virtual axes.
class Bike final : public Behaviour {
public:
    float defaultSpeed = 30;  // m/s
    float moveSpeed = 10;     // m/s more at full throttle
    float rotationSpeed = 5;  // m/s sideways

    // Nothing reads these yet.
    float maxSpeed = 105;
    float minX = 0;
    float maxX = 0;

private:
    void onUpdate() override;
};

}  // namespace pellion
