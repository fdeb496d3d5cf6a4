/*
 * Turns the size of the keyboard's steering axis into a cycle of press states, moving at most one
 * state per frame.
 */
#include "bike/rig/axis_current_state.h"

#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {

void AxisCurrentState::onCreate()
{
    if (!instance)
        instance = this;
}

void AxisCurrentState::onUpdate()
{
    const auto& settings = VehicleInputSettings::instance();
    const float deflection = std::abs(settings.keyboardAxis(settings.horizontalAxis));

    switch (axisState) {
    case AxisState::Idle:
        if (deflection > deadZone)
            axisState = AxisState::Down;
        break;
    // The axis is not read here, so even a tap of one frame passes through Held before it reaches
    // Up.
    case AxisState::Down: axisState = AxisState::Held; break;
    case AxisState::Held:
        if (deflection < deadZone)
            axisState = AxisState::Up;
        break;
    case AxisState::Up: axisState = AxisState::Idle; break;
    }
}

}  // namespace pellion
