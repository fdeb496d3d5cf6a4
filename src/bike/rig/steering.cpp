/*
 * Eases the handlebar on each update toward a yaw and roll in proportion to the steering input,
 * which is read into `h_` just before.
 */
#include "bike/rig/steering.h"

#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion::handlebar {

void Steering::onStart()
{
    player_ = findComponent<VehicleController>();
}

void Steering::onUpdate()
{
    readSteering();
    const float angle = h_ * maximumYRotationAngle;
    // At `h_` = 1 the target is 13 degrees of yaw and -13 of roll. A frame of 0.02 s covers 0.5 ×
    // 0.02 = 1% of what remains.
    object().setLocalRotation(
        slerpUnclamped(object().localRotation(), fromEuler({0, angle, -angle}), rotationTime * Time::delta()));
}

void Steering::readSteering()
{
    using Type = VehicleInputSettings::ControllerType;
    const auto& settings = VehicleInputSettings::instance();

    // Where no case applies, `h_` keeps its last value.
    if (settings.controllerType == Type::Keyboard)
        h_ = settings.keyboardAxis(settings.horizontalAxis);
    else if (settings.controllerType == Type::Mobile && !settings.steersByTilt())
        h_ = input::axis(settings.horizontalAxis);
    else if (settings.controllerType == Type::Mobile && player_)
        h_ = player_->steerInput;
}

}  // namespace pellion::handlebar
