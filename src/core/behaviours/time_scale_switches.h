#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
}

/// Freezes play from its first frame until the first button under it is clicked, and then hides its object.
class DisableObjectAfterOkPressed final : public Behaviour {
public:
    Ref<ui::Button> okButton;  // found in the first frame

    void OkButtonClicked();

private:
    void onStart() override;
};

/// Slows play to a tenth while it is enabled.
class EnableDisableTimeManager final : public Behaviour {
private:
    void onEnable() override { Time::setScale(0.1f); }
    void onDisable() override { Time::setScale(1); }
};

}  // namespace pellion
