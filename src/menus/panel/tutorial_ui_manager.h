#pragma once

#include "engine/scene/behaviour.h"
#include "menus/panel/ui_panel_interface.h"

namespace pellion {

namespace ui {
class Text;
}

class VideoPlayer;

/// The menu's introduction to the arena: two clips and four typed tips, and then the arena scene.
class TutorialUIManager final : public Behaviour, public IUIPanelInterface {
public:
    Ref<VideoPlayer> player;
    Ref<SceneObject> tutorialPanel;
    Ref<SceneObject> skipButton;  // its designer tween plays with the second clip
    Ref<SceneObject> tipsPanel;
    Ref<ui::Text> tipsText;
    std::string firstClip;  // at least 4 s long, or the first two tips overlap
    std::string secondClip;

    void panelEnabled() override;
    void skipButtonPressed() { startLoadingProcess(); }
    /// Back to the main panel, with the top bar that the tutorial hid.
    void backButtonPressed();
    void startLoadingProcess();

    Routine startFirstVideo();
    Routine startSecondVideo();
    Routine showTipsPanel(std::string textToWtite);
};

}  // namespace pellion
