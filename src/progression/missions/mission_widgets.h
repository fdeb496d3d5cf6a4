#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Text;
}  // namespace ui

class DesignerTween;

/// Hides its object in an endless ride.
class GpMissions final : public Behaviour {
private:
    void onStart() override;
};

/// Each time that it is shown, fills its object's image to the mean progress of the level's missions.
class SetFillAmountBasedOnCompletedMissions final : public Behaviour {
private:
    void onEnable() override;
};

/// On the wheelie button: plays its object's tween in a level that asks for wheelies, unless the button is held.
class PopoutWheelieButtonDuringWheelieMission final : public Behaviour {
public:
    Ref<ui::Button> wheeliButtonEventTriggger;  // the scene binds its press and release to `PointerDown`
    Ref<DesignerTween> popoutAnimation;         // found in the first frame
    bool isWheelieMission = false;
    bool isWheelieButtonPressed = false;

    void PointerDown(bool isDown) { isWheelieButtonPressed = isDown; }

private:
    void onStart() override;
    void onUpdate() override;
};

/// Only holds the parts of a mission row.
class GameplayMissionItem final : public Behaviour {
public:
    Ref<ui::Text> missionText;
    Ref<ui::Text> progressCompletedText;
    Ref<ui::Text> totalProgressText;
    Ref<ui::Text> skipButtonText;
    Ref<ui::Button> skipMissionButton;
};

}  // namespace pellion
