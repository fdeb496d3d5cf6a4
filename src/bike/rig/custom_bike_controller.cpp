/*
 * Chooses each frame between steering by keyboard and easing the handlebar back to the pose it had
 * at the start. Any state but Idle in AxisCurrentState means the keyboard, which sets the
 * vehicle's steerInput and turns the handlebar within limits. When idle, the handlebar is left
 * alone if the player steers by tilt, and nothing happens while the gameplay UI is hidden.
 */
#include "bike/rig/custom_bike_controller.h"

#include "bike/rig/axis_current_state.h"
#include "core/helpers/helper_functions.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr float restingY = -90;  // degrees
constexpr float restingZ = -3;

// Holds an angle within range of its rest. With the defaults, y stays between -115 and -65 degrees
// and z between -18 and 12.
float limited(float angle, float rest, float range)
{
    return HelperFunctions::ClampAngle(HelperFunctions::WrapAngle(angle), rest - range, rest + range);
}

}  // namespace

void CustomBikeController::onStart()
{
    startTime_ = Time::now();
    startingPosition_ = steeringWheel->localPosition();
    startingRotation_ = steeringWheel->localRotation();
    m_BikeController = object().getInParents<VehicleController>();
}

void CustomBikeController::onUpdate()
{
    if (!m_BikeController || !PellionGameManager::instance->gameplayUI.gameplayUIParent->isActive())
        return;

    if (AxisCurrentState::instance->axisState != AxisCurrentState::AxisState::Idle)
        steerByKeyboard();
    else if (!VehicleInputSettings::instance().steersByTilt())
        returnToRest();
}

void CustomBikeController::steerByKeyboard()
{
    const auto& settings = VehicleInputSettings::instance();
    const float axis = settings.keyboardAxis(settings.horizontalAxis);
    // Any deflection becomes full steering, so 0.1 gives 1. At zero the last steerInput stands,
    // because copysign would make a full turn of it.
    if (axis != 0)
        m_BikeController->steerInput = std::copysign(1.0f, axis);
    m_BikeController->steerInput = clamp(m_BikeController->steerInput, -1, 1);

    // The ramp counts from onStart(), not from the key press. With the defaults it is 0.5 after
    // 0.25 s.
    const float ramp = smoothStep(minimum, maximum, static_cast<float>(Time::now() - startTime_) / duration);
    const float turn = m_BikeController->steerInput * rotationSpeed * ramp;
    const Vec3 angles = steeringWheel->localEuler();
    steeringWheel->setLocalEuler({angles.x, limited(angles.y + turn, restingY, yRotationClampingValue),
                                  limited(angles.z - turn, restingZ, zRotationClampingValue)});
}

void CustomBikeController::returnToRest()
{
    steeringWheel->setLocalPosition(slerp(steeringWheel->localPosition(), startingPosition_, smoothLerpTime));
    steeringWheel->setLocalRotation(
        slerp(steeringWheel->localRotation(), startingRotation_, resetDuration * Time::delta()));
}

}  // namespace pellion
