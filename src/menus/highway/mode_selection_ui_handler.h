#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace pellion {

/// The screen that chooses one-way or two-way traffic for an endless ride.
class ModeSelectionUIHandler final : public Behaviour {
public:
    // Not in use: both ways are always open.
    Ref<ui::Toggle> twoWayToggle;
    Ref<ui::Text> twoWayLabelText;
    int levelRequiredForTwoWayMode = 5;

    /// 0 is one-way, 1 two-way.
    void OnSelectMode(int i);

private:
    void onEnable() override;
};

}  // namespace pellion
