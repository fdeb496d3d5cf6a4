#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace pellion {

namespace ui {
class Text;
}

class MV_PlayerHandler;
class PlayRandomClipOnAttachedAudioSource;

struct MissionUI {
    Ref<SceneObject> levelCompletePopup;
    Ref<SceneObject> gpMissionsParent;
    Ref<SceneObject> pauseMissionsParent;
    Ref<SceneObject> objectiveMissionsParent;
    Ref<PlayRandomClipOnAttachedAudioSource> playRandomMissionCompleteNotification;
    Template gpMissionItem;     // has a `GPMissionItem`
    Template pauseMissionItem;  // has a `PauseMissionItem`; for both lists

    // Nothing reads these yet.
    Ref<SceneObject> missionCompletePopup;
    Ref<ui::Text> missionCompleteText;
};

/// The ride's mission list: makes the rows of the level's missions, and ends the level when all are done.
class MissionUIScript final : public Behaviour {
public:
    MissionUI missionUI;

    int completeMissionsCount = 0;
    int totalMissionsToComplete = 0;

    void MissionComplete(const std::string& missionCompletedText);
    void GetPlayer(MV_PlayerHandler& player);

private:
    void onEnable() override;
    void onStart() override;

    Routine completeLevel();

    Ref<MV_PlayerHandler> player_;
};

}  // namespace pellion
