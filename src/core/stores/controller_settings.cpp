/*
 * Restores the riding controls to their defaults, both in the player's settings and in the input
 * settings shared by the highway vehicle, and lists the fields to store.
 */
#include "core/stores/controller_settings.h"

#include "engine/storage/fields.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {

void ControllerSettings::ResetToDefaults()
{
    *this = {};
    // Must follow the whole-object reset above, which sets the throttle to AUTO, the member's
    // initial value.
    throttle = THROTTLE::MANUAL;
    sensitivity = VehicleInputSettings::standardSensitivity;

    VehicleInputSettings& input = VehicleInputSettings::instance();
    input.buttonSensitivity = sensitivity;
    input.mobileController = VehicleInputSettings::MobileController::TouchScreen;
    input.gyroSensitivity = 10;
}

void ControllerSettings::fields(Fields& field)
{
    field("steering", steering);
    field("throttle", throttle);
    field("controlType", controlType);
    field("detachBrakes", detachBrakes);
    field("invertControls", invertControls);
    field("sensitivity", sensitivity);
}

}  // namespace pellion
