#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace pellion {

struct ControllerSettings;

namespace ui {
class Button;
class Dropdown;
class Slider;
class Toggle;
}  // namespace ui

PELLION_NAMED_ENUM(ControlsPreviewType, DEFAULTBUTTONS, INVERTEDBUTTONS, DEFAULTTILT, INVERTEDTILT, DETACHEDBRAKESTILT,
                   INVERTEDDETACHED, TYPE1, TYPE2)

/// The layout for a way of steering, with the sides swapped or not. Only tilt can have the brake detached.
ControlsPreviewType layoutFor(Steering steering, bool inverted, bool detached = false);

/// Hands the sensitivity slider's value to the vehicle's buttons and tilt.
void applySensitivity(float sensitivity);

/// Marks its object as the picture of one layout.
class ControlsPreviewObject final : public Component {
public:
    ControlsPreviewType previewType = ControlsPreviewType::DEFAULTBUTTONS;
};

/// Edits the player's stored control choices in place, and tells a running ride of each change.
class ControllerSettingsUIHandler final : public Behaviour {
public:
    // A drop-down's index is the enumeration's value.
    Ref<ui::Dropdown> steeringDD;
    Ref<ui::Dropdown> throttleDD;
    Ref<ui::Dropdown> controllerType;
    Ref<ui::Toggle> detachBrakesToggle;
    Ref<ui::Toggle> invertControlsToggle;
    Ref<ui::Slider> sensitivitySlider;
    Ref<ui::Button> ResetToDefaultsButtons;
    std::vector<Ref<SceneObject>> raceButtons;  // the gas buttons in the pictures
    Ref<SceneObject> tiltImage;
    std::vector<Ref<ControlsPreviewObject>> previews;

    static inline Event<ControlsPreviewType> SpecificControllerEnabledEvent;
    static inline Event<bool> EnableGearsEvent;
    static inline Event<THROTTLE> ThrottleChangedEvent;
    static inline Event<Steering> SteeringhangedEvent;

    void EnablePreview(ControlsPreviewType type);

private:
    void onStart() override;
    void InitControls();
    void UpdateUI(const ControllerSettings& record);
    void showRecord();
    void showRaceButtons();

    void changeSteering(Steering steering);
    void changeThrottle(THROTTLE throttle);
    void changeControllerType(CONTROLLERTYPE type);
    void changeSensitivity(float sensitivity);
    void changeDetachBrakes(bool detached);
    void changeInvertControls(bool inverted);
    void reset();
};

}  // namespace pellion
