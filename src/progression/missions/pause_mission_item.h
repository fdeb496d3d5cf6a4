#pragma once

#include "progression/missions/mission_item.h"

namespace pellion {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// A mission's row in a list, such as the pause panel's. It can offer to skip the mission for coins.
class PauseMissionItem final : public MissionItem {
public:
    /// After every refresh of any row.
    static inline Event<MissionToComplete&> OnProgressUpdate;
    static inline Event<> OnMissionComplete;  // nothing raises it yet

    Ref<ui::Text> missionText;
    Ref<ui::Text> missionCurrentProgressText;
    Ref<ui::Text> missionTotalProgressText;
    Ref<ui::Text> skipCoinsText;
    Ref<SceneObject> missionProgressObject;  // shown while the mission is open
    Ref<SceneObject> missionCompleteObject;  // and this afterwards; its first child may carry a tween
    Ref<ui::Button> skipMission;

    int coinsRequiredToSkip = 0;  // from the first frame

    static bool IsProgressEventNull() { return !OnProgressUpdate.hasListeners(); }
    static bool IsMissionCompleteNull() { return !OnMissionComplete.hasListeners(); }

    void SetItem(MissionPtr missionData, bool DisableSkipButton);
    void UpdateProgress() override;
    /// Counts only the combo that meets the target.
    void UpdateCombo(int comboCount) override;
    /// For a row in the highway menu: when it cannot be paid for, it opens the shop.
    void SkipMissionButtonClick();

private:
    void onStart() override;
};

}  // namespace pellion
