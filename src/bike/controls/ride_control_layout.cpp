/*
 * Treats the places where the four buttons were built as a fixed set that the buttons are dealt
 * into, so no move depends on where a button sits at the moment. The saved settings are applied in
 * full at the start, and after that each event from the settings screen applies its own change. An
 * event carries only the value that changed; the rest is read through a pointer to the shared
 * record, so it is always the current one.
 */
#include "bike/controls/ride_control_layout.h"

#include "core/global_game_manager.h"
#include "engine/ui/rect.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {

using Layout = UpdateGameplayControlsBasedOnControllerSettings;

Layout::AnchorsData Layout::AnchorsData::of(const ui::Rect& button)
{
    return {button.anchorMin, button.anchorMax};
}

// Moves the button, not the stored place. Only the anchors are written.
void Layout::AnchorsData::take(ui::Rect& button) const
{
    button.anchorMin = anchorMin;
    button.anchorMax = anchorMax;
}

void Layout::onCreate()
{
    controllerSettings_ = &globalProgress().controllerSettings;
    // Read before anything moves a button; read later, a moved place would pass for the built one.
    raceButtonPosition_ = AnchorsData::of(*RaceButtonTransform);
    brakeButtonPosition_ = AnchorsData::of(*BrakeButtonTransform);
    leftButtonPosition_ = AnchorsData::of(*leftButtonTransform);
    rightButtonPosition_ = AnchorsData::of(*rightButtonTransform);
}

void Layout::onEnable()
{
    using Screen = ControllerSettingsUIHandler;
    whileEnabled(Screen::SpecificControllerEnabledEvent, [this](ControlsPreviewType type) { UpdateGameplayUI(type); });
    whileEnabled(Screen::EnableGearsEvent, [this](bool on) { EnableGears(on); });
    whileEnabled(Screen::ThrottleChangedEvent, [this](THROTTLE throttle) {
        UpdateThrottle(throttle);
        keepInverted();
    });
    whileEnabled(Screen::SteeringhangedEvent, [this](Steering steering) {
        UpdateSteering(steering);
        keepInverted();
    });
}

void Layout::onStart()
{
    const ControllerSettings& record = *controllerSettings_;
    // Visibility comes first, then the places. Steering follows throttle because its choice for
    // the brake must stand, and inversion comes last because it replaces both.
    UpdateGameplayControls(record);
    UpdateThrottle(record.throttle);
    UpdateSteering(record.steering);
    keepInverted();
    EnableGears(record.controlType == CONTROLLERTYPE::TYPE2);
    applySensitivity(record.sensitivity);
}

/// The throttle and steering rules know only the usual sides, and would stack one button on another.
void Layout::keepInverted()
{
    if (controllerSettings_->invertControls)
        UpdateInvertedControls(controllerSettings_->steering, true);
}

void Layout::UpdateGameplayControls(const ControllerSettings& record)
{
    using Controller = VehicleInputSettings::MobileController;
    const bool tilts = record.steering == Steering::TILT;

    // This changes how the vehicle is steered, not just what is on screen.
    VehicleInputSettings::instance().mobileController = tilts ? Controller::Gyro : Controller::TouchScreen;
    leftButtonTransform->object().setActive(!tilts);
    rightButtonTransform->object().setActive(!tilts);
    RaceButtonTransform->object().setActive(record.throttle == THROTTLE::MANUAL);
}

void Layout::UpdateThrottle(THROTTLE throttle)
{
    const bool tilts = controllerSettings_->steering == Steering::TILT;
    RaceButtonTransform->object().setActive(throttle == THROTTLE::MANUAL);

    // Without a gas button its place is free for the brake. Under tilt the brake goes to the
    // hidden left button's place instead. Manual throttle under tilt moves nothing here, as
    // UpdateSteering has the brake there already.
    if (throttle == THROTTLE::AUTO)
        (tilts ? leftButtonPosition_ : raceButtonPosition_).take(*BrakeButtonTransform);
    else if (!tilts)
        brakeButtonPosition_.take(*BrakeButtonTransform);
}

void Layout::UpdateSteering(Steering steering)
{
    if (steering == Steering::TILT) {
        leftButtonPosition_.take(*BrakeButtonTransform);
        return;
    }
    // With automatic throttle the brake shares the place of the gas button, which is hidden then.
    const bool hasRaceButton = controllerSettings_->throttle == THROTTLE::MANUAL;
    raceButtonPosition_.take(*RaceButtonTransform);
    (hasRaceButton ? brakeButtonPosition_ : raceButtonPosition_).take(*BrakeButtonTransform);
}

void Layout::UpdateInvertedControls(Steering steering, bool inverted)
{
    // A request for buttons is ignored while the record says tilt.
    if (steering == Steering::TILT || controllerSettings_->steering == Steering::BUTTONS)
        UpdateGameplayUI(layoutFor(steering, inverted));
}

void Layout::UpdateGameplayUI(ControlsPreviewType type)
{
    // The type only tells where buttons go; which of them show still depends on the record.
    UpdateGameplayControls(*controllerSettings_);

    const auto placePedals = [this](const AnchorsData& race, const AnchorsData& brake) {
        race.take(*RaceButtonTransform);
        brake.take(*BrakeButtonTransform);
    };
    const auto placeSteering = [this](const AnchorsData& left, const AnchorsData& right) {
        left.take(*leftButtonTransform);
        right.take(*rightButtonTransform);
    };

    switch (type) {
    case ControlsPreviewType::DEFAULTBUTTONS:
        placePedals(raceButtonPosition_, brakeButtonPosition_);
        placeSteering(leftButtonPosition_, rightButtonPosition_);
        break;
    // Gas and right trade places, and so do brake and left, so no two buttons meet.
    case ControlsPreviewType::INVERTEDBUTTONS:
        placePedals(rightButtonPosition_, leftButtonPosition_);
        placeSteering(brakeButtonPosition_, raceButtonPosition_);
        break;
    // The tilt layouts leave the steering buttons' anchors alone. The detached ones put a pedal in
    // the left button's place, which is empty while the record says tilt.
    case ControlsPreviewType::DEFAULTTILT: placePedals(raceButtonPosition_, brakeButtonPosition_); break;
    case ControlsPreviewType::INVERTEDTILT: placePedals(brakeButtonPosition_, raceButtonPosition_); break;
    case ControlsPreviewType::DETACHEDBRAKESTILT: placePedals(raceButtonPosition_, leftButtonPosition_); break;
    case ControlsPreviewType::INVERTEDDETACHED: placePedals(leftButtonPosition_, raceButtonPosition_); break;
    default: break;
    }
}

void Layout::EnableGears(bool on)
{
    gearsUI->setActive(on);
}

}  // namespace pellion
