#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace pellion {

/// The screen that chooses the environment. All but the beach start locked, and are opened by rewards.
class EnvironmentSelectionUIHandler final : public Behaviour {
public:
    bool showUnlockedMessages = true;  // announces each newly opened environment once

    Ref<SceneObject> cityModeLock;
    Ref<SceneObject> wildwestModeLock;
    Ref<SceneObject> winterlandModeLock;
    Ref<ui::Toggle> cityToggle;
    Ref<ui::Toggle> beachToggle;
    Ref<ui::Toggle> wildwestToggle;
    Ref<ui::Toggle> winterlandToggle;

    // Not in use.
    Ref<SceneObject> nextButton;
    Ref<ui::Text> cityLabel;
    int levelRequiredForCityEnv = 4;

    void SelectEnvironment(CurrentStageype selectedStage);

private:
    void onEnable() override;
    void onStart() override;

    std::vector<std::pair<Ref<ui::Toggle>, CurrentStageype>> choices() const;
    void openIfUnlocked(const std::string& preference, ui::Toggle& toggle, SceneObject& lock, const char* message);
};

}  // namespace pellion
