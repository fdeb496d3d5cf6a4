#pragma once

#include "engine/scene/behaviour.h"

// Both run on real time, since dialogs are often shown over a frozen game.
namespace pellion::ui {

/// Springs its object to full size each time that it is shown.
class PopIn final : public Behaviour {
public:
    float duration = 0.2f;  // seconds
    float startScale = 0.85f;

private:
    void onEnable() override;
    Routine grow();
};

/// Turns its object clockwise for ever.
class SlowSpin final : public Behaviour {
public:
    float speed = 14;  // degrees per second

private:
    void onUpdate() override;
};

}  // namespace pellion::ui
