/*
 * Adds up the buttons, the dragged control and the tilt into a vehicle's input fields. The enabled
 * set registers itself in `shown`, where the vehicle finds it and calls feed() during its own
 * update. Gas added by others is gathered in gasInput and moved to addedGas_ in the late update,
 * so feed() sees a finished sum.
 */
#include "kits/highway_vehicle/mobile_buttons.h"

#include "engine/input/input.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {
namespace {

float inputOf(const Ref<VehicleUIButton>& button)
{
    return button ? button->input() : 0;
}

float tiltSteering()
{
    const auto& settings = VehicleInputSettings::instance();
    if (!settings.steersByTilt())
        return 0;
    // The steering keys stand in for a sensor.
    return (input::tilt().x + settings.keyboardAxis(settings.horizontalAxis)) * settings.gyroSensitivity;
}

}  // namespace

void MobileButtons::feed(VehicleController& vehicle) const
{
    constexpr float fullBoost = VehicleController::fullBoost;
    const float boost = clamp((inputOf(nitroButton) + inputOf(steeringWheelNitroButton)) * fullBoost, 1, fullBoost);

    // A boost of 1 adds nothing here; what exceeds 1 counts as gas, so nitro drives the vehicle
    // without the gas button.
    vehicle.gasInput = clamp01(inputOf(gasButton) + inputOf(gradualGasButton) + addedGas_ + boost - 1);
    vehicle.rawBrakeInput = inputOf(brakeButton);
    vehicle.steerInput = clamp(buttonSteering() + steeringWheelInput + tiltSteering(), -1, 1);
    vehicle.boostInput = boost;
    vehicle.highBeamOn = headlightButton && headlightButton->isHeld();
}

float MobileButtons::buttonSteering() const
{
    return inputOf(rightButton) - inputOf(leftButton);
}

void MobileButtons::onEnable()
{
    shown = this;
}

void MobileButtons::onDisable()
{
    // Another set may have been enabled since, and must stay registered.
    if (shown.get() == this)
        shown = nullptr;
    addedGas_ = 0;
    input::setAxis(VehicleInputSettings::instance().horizontalAxis, 0);
}

void MobileButtons::onLateUpdate()
{
    addedGas_ = std::exchange(gasInput, 0);
    input::setAxis(VehicleInputSettings::instance().horizontalAxis, buttonSteering());
}

}  // namespace pellion
