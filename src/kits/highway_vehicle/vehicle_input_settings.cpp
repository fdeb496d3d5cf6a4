/*
 * Turns held keys into the value of a named axis and hands out the shared settings.
 */
#include "kits/highway_vehicle/vehicle_input_settings.h"

#include "engine/input/input.h"

namespace pellion {
namespace {

float eitherHeld(std::string_view key, std::string_view otherKey)
{
    return input::keyHeld(key) || input::keyHeld(otherKey) ? 1 : 0;
}

}  // namespace

VehicleInputSettings& VehicleInputSettings::instance()
{
    static VehicleInputSettings settings;
    return settings;
}

float VehicleInputSettings::keyboardAxis(std::string_view name) const
{
    // Opposite keys cancel out: Left and D together give 1 - 1 = 0.
    if (name == horizontalAxis)
        return eitherHeld("Right", "D") - eitherHeld("Left", "A");
    if (name == verticalAxis)
        return eitherHeld("Up", "W") - eitherHeld("Down", "S");
    // A name that matches neither axis reads as at rest.
    return 0;
}

}  // namespace pellion
