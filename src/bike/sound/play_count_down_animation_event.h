#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Gives a countdown animation its beeps: the animation's events call these.
class PlayCountDownAnimationEvent final : public Behaviour {
public:
    void PlayCountDown();
    void ResetCountDown();

private:
    void onMessage(std::string_view message) override;
};

}  // namespace pellion
