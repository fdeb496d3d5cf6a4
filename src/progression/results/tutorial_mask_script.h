#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Text;
}

class RewardUIObject;

/// Darkens the screen but for a circle round a newly earned control, until the player presses that.
class TutorialMaskScript final : public Behaviour {
public:
    Ref<SceneObject> maskingUIParent;  // hidden while nothing is pointed out
    Ref<SceneObject> unmaskedCircle;
    Ref<SceneObject> maskedBG;  // has a hole in its middle, and covers the screen from wherever that is put
    Ref<ui::Text> messageText;

    // Not in use.
    Ref<SceneObject> copyOfMainCanvas;
    Ref<SceneObject> activeCam;

    /// An empty message asks the player to press the control.
    void EnableMask(RewardUIObject& rewardObject, const std::string& msg);
    void DisableMask();

private:
    void onEnable() override;
    void onLateUpdate() override;

    Ref<SceneObject> pointedAt_;
};

}  // namespace pellion
