#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace pellion {

/// A splash screen that loads the game's data every time, and then waits for a tap.
class Splash final : public Behaviour {
public:
    std::string levelName;          // the scene that the tap loads
    Ref<ui::Text> timepassStrings;  // the status
    Ref<ui::Button> TapToStart;

    // Not in use.
    Ref<SceneObject> logopanel;
    Ref<SceneObject> cutscenePanel;
    Ref<SceneObject> LogoObject;

    void OnTapToStartClick();
    void StartCutSceneButton() { TapToStart->object().show(); }

private:
    void onCreate() override { TapToStart->usable = false; }
    void onStart() override { start(loadGame()); }

    Routine loadGame();
};

}  // namespace pellion
