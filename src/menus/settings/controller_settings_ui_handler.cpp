/*
 * Moves the control choices between the stored record and the widgets, and passes each change on
 * through events, the previews and VehicleInputSettings. showRecord() fills widgets from the
 * record, while the change handlers write the other way, so setting a widget in code can run its
 * handler as well. Handlers read other fields of the record, which makes the order of writes
 * matter.
 */
#include "menus/settings/controller_settings_ui_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/log.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {
namespace {

ControllerSettings& stored()
{
    return globalProgress().controllerSettings;
}

}  // namespace

// Button steering is decided first and ignores `detached`. Tilt uses both flags: inverted and
// detached together give INVERTEDDETACHED, and inverted alone gives INVERTEDTILT.
ControlsPreviewType layoutFor(Steering steering, bool inverted, bool detached)
{
    using enum ControlsPreviewType;
    if (steering == Steering::BUTTONS)
        return inverted ? INVERTEDBUTTONS : DEFAULTBUTTONS;
    if (detached)
        return inverted ? INVERTEDDETACHED : DETACHEDBRAKESTILT;
    return inverted ? INVERTEDTILT : DEFAULTTILT;
}

void applySensitivity(float sensitivity)
{
    auto& input = VehicleInputSettings::instance();
    input.buttonSensitivity = sensitivity;
    // Buttons take the value as it is, while tilt takes a hundredth of it, plus 10 once it is
    // above the standard. A value of 50 gives 0.5 up to the standard and 10.5 beyond it.
    input.gyroSensitivity = sensitivity / 100 + (sensitivity > VehicleInputSettings::standardSensitivity ? 10 : 0);
}

void ControllerSettingsUIHandler::onStart()
{
    InitControls();
}

void ControllerSettingsUIHandler::InitControls()
{
    // The widgets are filled before their handlers are connected, so opening the screen neither
    // writes the record back nor raises change events.
    showRecord();
    detachBrakesToggle->setOn(stored().detachBrakes);

    steeringDD->onValueChanged.add(*this, [this](int index) { changeSteering(Steering{index}); });
    throttleDD->onValueChanged.add(*this, [this](int index) { changeThrottle(THROTTLE{index}); });
    controllerType->onValueChanged.add(*this, [this](int index) { changeControllerType(CONTROLLERTYPE{index}); });
    sensitivitySlider->onValueChanged.add(*this, [this](float value) { changeSensitivity(value); });
    detachBrakesToggle->onValueChanged.add(*this, [this](bool on) { changeDetachBrakes(on); });
    invertControlsToggle->onValueChanged.add(*this, [this](bool on) { changeInvertControls(on); });
    ResetToDefaultsButtons->onClick.add(*this, [this] { reset(); });

    UpdateUI(stored());
}

void ControllerSettingsUIHandler::UpdateUI(const ControllerSettings& record)
{
    const bool tilts = record.steering == Steering::TILT;
    // A ride follows the preview, so it has to be the player's own layout: just looking must not swap its sides.
    EnablePreview(layoutFor(record.steering, record.invertControls, record.detachBrakes));
    // The handler is connected by now, so switching the toggle off under button steering also
    // clears the stored choice.
    if (!tilts)
        detachBrakesToggle->setOn(false);
    detachBrakesToggle->usable = tilts;
    tiltImage->setActive(tilts);
    showRaceButtons();
}

void ControllerSettingsUIHandler::showRecord()
{
    // A copy, as each widget's handler writes to the record.
    const ControllerSettings record = stored();
    // The brake toggle is not among these widgets: InitControls() fills it separately, and
    // changeSteering() sets it to suit the steering.
    steeringDD->setValue(static_cast<int>(record.steering));
    throttleDD->setValue(static_cast<int>(record.throttle));
    controllerType->setValue(static_cast<int>(record.controlType));
    invertControlsToggle->setOn(record.invertControls);
    sensitivitySlider->setValue(record.sensitivity);
}

void ControllerSettingsUIHandler::showRaceButtons()
{
    for (const auto& picture : raceButtons)
        picture->setActive(stored().throttle == THROTTLE::MANUAL);
}

void ControllerSettingsUIHandler::EnablePreview(ControlsPreviewType type)
{
    // Every preview is visited, so whichever picture was showing before is hidden without having
    // to be remembered.
    for (const auto& preview : previews) {
        preview->object().hide();
        if (preview->previewType != type)
            continue;
        preview->object().show();
        logInfo("Gameobject: {} having preview: {} enabled!", preview->object().name, nameOf(type));
        // Raised only for a matching picture. A type with no preview in the list hides them all
        // and tells the listeners nothing.
        SpecificControllerEnabledEvent.raise(type);
    }
}

void ControllerSettingsUIHandler::changeSteering(Steering steering)
{
    using Controller = VehicleInputSettings::MobileController;
    const bool tilts = steering == Steering::TILT;

    // Stored before the brake toggle is touched below, because changeDetachBrakes() reads the
    // steering from the record.
    stored().steering = steering;
    VehicleInputSettings::instance().mobileController = tilts ? Controller::Gyro : Controller::TouchScreen;
    EnablePreview(layoutFor(steering, !tilts && stored().invertControls));
    SteeringhangedEvent.raise(steering);
    tiltImage->setActive(tilts);
    detachBrakesToggle->usable = tilts;
    // Choosing tilt switches the detached brake on, and choosing buttons switches it off. Under
    // tilt the toggle's handler then replaces the preview chosen above with the detached one.
    detachBrakesToggle->setOn(tilts);
}

void ControllerSettingsUIHandler::changeThrottle(THROTTLE throttle)
{
    stored().throttle = throttle;
    showRaceButtons();
    ThrottleChangedEvent.raise(throttle);
}

void ControllerSettingsUIHandler::changeControllerType(CONTROLLERTYPE type)
{
    stored().controlType = type;
    EnableGearsEvent.raise(type == CONTROLLERTYPE::TYPE2);
}

void ControllerSettingsUIHandler::changeSensitivity(float sensitivity)
{
    stored().sensitivity = sensitivity;
    applySensitivity(sensitivity);
}

void ControllerSettingsUIHandler::changeDetachBrakes(bool detached)
{
    stored().detachBrakes = detached;
    // With buttons the brake has no part in the layout, so the choice is stored and the preview
    // stays.
    if (stored().steering == Steering::TILT)
        EnablePreview(layoutFor(Steering::TILT, false, detached));
}

void ControllerSettingsUIHandler::changeInvertControls(bool inverted)
{
    stored().invertControls = inverted;
    // The toggle's state can be passed under either steering, since layoutFor() ignores it for
    // buttons.
    EnablePreview(layoutFor(stored().steering, inverted, detachBrakesToggle->isOn()));
}

void ControllerSettingsUIHandler::reset()
{
    // The record is reset first, as showRecord() copies from it. The preview comes after the
    // widgets, because their handlers may have picked another one on the way.
    game().ResetControls();
    showRecord();
    EnablePreview(ControlsPreviewType::DEFAULTBUTTONS);
    // Raised explicitly, so a running ride hears the throttle whether or not its drop-down moved.
    ThrottleChangedEvent.raise(stored().throttle);
}

}  // namespace pellion
