#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Follows the keyboard's steering axis through a press. `Down` and `Up` last one frame each.
class AxisCurrentState final : public Behaviour {
public:
    enum class AxisState { Idle, Down, Held, Up };

    float deadZone = 0.02f;
    AxisState axisState = AxisState::Idle;

    static inline Ref<AxisCurrentState> instance;

private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace pellion
