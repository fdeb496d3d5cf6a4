#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;

/// The hints. Each is hidden until it is due, and hides itself again.
struct TutorialUI {
    Ref<SceneObject> throttleObject;
    Ref<SceneObject> speedObject;
    Ref<SceneObject> wheelieObject;
};

/// Shows three riding hints, each in one ride only.
class PellionTutorial final : public Behaviour {
public:
    TutorialUI tutorialUI;

    int levelPlayedCounter = 0;  // 0 in the first ride
    bool speedUIShown = false;
    bool wheelieUIShown = false;
    bool isWheelieMission = false;
    Ref<MV_PlayerHandler> playerHandler;

    void PlayerSpawned(MV_PlayerHandler& spawned);
    void GameStarted();
    void EnableSpeedUI();
    void EnableThrottleUI();

private:
    void onEnable() override;
};

}  // namespace pellion
