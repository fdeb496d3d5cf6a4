/*
 * Derives acceleration from the change in the vehicle's speed, smooths it like a spring, and turns
 * it into a shift and a pitch of the model. A tremble is added to the shift, and the wheels roll
 * by the distance covered.
 */
#include "bike/rig/chassis_motion.h"

#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {
namespace {

constexpr float springTravel = 18;  // m/s² at which the suspension bottoms out

}  // namespace

void ChassisMotion::onEnable()
{
    // Without this, the first frame would take the whole speed for acceleration.
    lastSpeed_ = vehicle->speed() / 3.6f;
}

void ChassisMotion::onUpdate()
{
    const float step = Time::delta();
    if (step <= 0 || !vehicle)
        return;

    const float speed = vehicle->speed() / 3.6f;
    // Going from 20 to 20.5 m/s in 0.02 s makes 25 m/s², which is held to 18.
    const float pushed = clamp((speed - std::exchange(lastSpeed_, speed)) / step, -springTravel, springTravel);
    acceleration_ = smoothDamp(acceleration_, pushed, accelerationRate_, settleTime, step);

    // The tremble grows with the square of pace: half the top speed gives a quarter of it.
    const float pace = vehicle->speed() / vehicle->maximumSpeed;
    const float phase = Time::sinceSceneLoad() * buzzesPerSecond;
    const Vec3 tremble = Vec3(noise(phase, 0) - 0.5f, 2 * noise(phase, 7) - 1, 0) * buzz * pace * pace;
    object().setLocalPosition(tremble + worldForward * acceleration_ * surge);
    object().setLocalEuler({-acceleration_ * squat, 0, 0});

    for (const auto& wheel : wheels)
        wheel->rotate({speed * step / wheelRadius * radiansToDegrees, 0, 0});
}

}  // namespace pellion
