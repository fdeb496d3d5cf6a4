#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"

namespace pellion {

/// The screen that chooses the riding mode.
class MainModeSelectionUIHandler final : public Behaviour {
public:
    Ref<ui::Toggle> careerModeButton;
    Ref<ui::Toggle> endlessModeButton;
    Ref<ui::Toggle> dragRacingModeButton;

    // Not in use: the time trial is entered through its reward, and no mode is locked.
    Ref<ui::Toggle> timeTrialModeButton;
    Ref<SceneObject> endlessModeLock;
    Ref<SceneObject> timeTrialModeLock;
    bool showUnlockedMessages = false;

    void ButtonClicked(SelectedMainModeType modeType);
    /// Marks the stored mode; none when that has no toggle.
    void InitModeSelection();

private:
    void onEnable() override { InitModeSelection(); }
    void onStart() override;

    std::vector<std::pair<Ref<ui::Toggle>, SelectedMainModeType>> choices() const;
};

}  // namespace pellion
