#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Swells from nothing each time that it is shown, so that a prop placed down the road does not pop up.
class GrowIntoView final : public Behaviour {
public:
    float duration = 0.6f;  // seconds
    float fullScale = 1;

private:
    void onEnable() override;
    void onUpdate() override;

    float age_ = 0;
};

/// Floats up and down above its parent.
class Hover final : public Behaviour {
public:
    float height = 0.15f;  // metres from the lowest to the highest
    float period = 1.2f;   // seconds

private:
    void onUpdate() override;
};

}  // namespace pellion
