/*
 * Eases the steering, then the tilt made from it, and gives body and rider the same lean.
 */
#include "bike/rig/motor_cycle_tilter.h"

namespace pellion {

void MotorCycleTilter::onFixedUpdate()
{
    const float step = Time::delta();
    const float speedShare = clamp01(rigidVelocityMagnitude * 2.7f / 100);
    steer2_ = lerpAngle(steer2_, steer * 30, step * 10);
    // Full steering at full speed settles at 30 * 1.5 = 45 degrees.
    motorRotation_ = lerpAngle(motorRotation_, steer2_ * maxTilt * speedShare, step * 5);

    const Quat lean = fromEuler({0, 270, 180 - motorRotation_});
    mainBody->setLocalRotation(lean);
    mainRider->setLocalRotation(lean);
}

}  // namespace pellion
