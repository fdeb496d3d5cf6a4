#pragma once

#include "progression/missions/mission_item.h"

namespace pellion {

namespace ui {
class Text;
}

/// A mission's row in the HUD. Its object carries an image and an animator, and its progress text a tween.
class GPMissionItem final : public MissionItem {
public:
    /// Once for each row, with its `missionCompletedText`.
    static inline Event<const std::string&> OnMissionComplete;

    Ref<ui::Text> missionText;
    Ref<ui::Text> missionProgressText;
    Ref<SceneObject> missionProgressObject;  // these two are the animator's to show and hide
    Ref<SceneObject> missionCompleteObject;

    std::string missionCompletedText;

    void SetItem(MissionPtr missionData);
    void UpdateProgress() override;
    void UpdatePickup(const RoadPickup& pickup) override;
    void DisableObject();
    void GetPlayer(MV_PlayerHandler& spawnedPlayer);

private:
    void onDisable() override;

    void pulseAtEachUnit();
    void showAsComplete();

    float oldProgress = 1;  // where the next pulse is due
    Ref<MV_PlayerHandler> player_;
};

}  // namespace pellion
