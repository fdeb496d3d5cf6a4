#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Animator;

/// A rider who has ridden into a menu: lets go of the bars, and is cheered in time with his waving.
class DemoVehicleController final : public Behaviour {
public:
    Ref<Animator> animator;  // waves on layer 1

    /// For the end of the tween that brings him in.
    void tweenCompleted();
    void AnimationActionA();
};

}  // namespace pellion
