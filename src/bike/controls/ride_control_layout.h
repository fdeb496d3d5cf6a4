#pragma once

#include "menus/settings/controller_settings_ui_handler.h"

namespace pellion {

namespace ui {
class Rect;
}

/// Shows the ride's four main buttons as the player's settings say, and moves them among the places that they
/// were built in.
class UpdateGameplayControlsBasedOnControllerSettings final : public Behaviour {
public:
    Ref<ui::Rect> RaceButtonTransform;
    Ref<ui::Rect> BrakeButtonTransform;
    Ref<ui::Rect> leftButtonTransform;
    Ref<ui::Rect> rightButtonTransform;
    Ref<SceneObject> gearsUI;

    void UpdateGameplayControls(const ControllerSettings& record);
    void UpdateThrottle(THROTTLE throttle);
    void UpdateSteering(Steering steering);
    void UpdateInvertedControls(Steering steering, bool inverted);
    void UpdateGameplayUI(ControlsPreviewType type);
    void EnableGears(bool on);

private:
    struct AnchorsData {
        Vec2 anchorMin{0};
        Vec2 anchorMax{0};

        static AnchorsData of(const ui::Rect& button);
        void take(ui::Rect& button) const;
    };

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void keepInverted();

    AnchorsData raceButtonPosition_;
    AnchorsData brakeButtonPosition_;
    AnchorsData leftButtonPosition_;
    AnchorsData rightButtonPosition_;
    const ControllerSettings* controllerSettings_ = nullptr;  // the global manager's, which outlives every ride
};

}  // namespace pellion
