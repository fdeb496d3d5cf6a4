#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

class DesignerTween;
struct LevelModelController;

/// One level of the level list.
class ArenaSelectionUICell final : public Behaviour {
public:
    Ref<SceneObject> videoUnlockBtn;
    Ref<SceneObject> playNowBtn;
    Ref<ui::Image> levelImage;
    Ref<ui::Text> titleText;
    Ref<ui::Text> numberText;
    Ref<SceneObject> lockedMark;
    Ref<SceneObject> wonMark;
    Ref<DesignerTween> tweenAnimation;  // its entry, which waits for `entryDelay`
    std::string levelKey = "0_0";

    /// In seconds: the cells come in one after another.
    float entryDelay() const;
    void DoAnimation();
    void resetStatus();
    void videoButtonPressed();
    void playButtonPressed();
    void onTweenStarted();

private:
    void onStart() override;
    void onDisable() override;

    const LevelModelController& level() const;
};

}  // namespace pellion
