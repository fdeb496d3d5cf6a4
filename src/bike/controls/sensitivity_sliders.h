#pragma once

#include "engine/scene/behaviour.h"

// Each goes on a slider's object, and tunes the vehicle's input directly without storing anything.
namespace pellion {

namespace ui {
class Text;
}

class ChangeButtonSensitivity final : public Behaviour {
public:
    bool isGravityslider = false;  // sets how fast a released button falls, instead of how fast a pressed one rises
    Ref<ui::Text> currentValueText;

private:
    void onStart() override;
};

class ChangeGyroSensitivity final : public Behaviour {
public:
    Ref<ui::Text> currentValueText;

private:
    void onStart() override;
};

}  // namespace pellion
