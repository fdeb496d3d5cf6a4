/*
 * Holds the pitch asked for as a target rotation, keeping the body's other two angles. Asking
 * again for the same angle leaves the elapsed time running.
 */
#include "dragrace/racers/car_physics.h"

namespace pellion {

void CarPhysics::Rotate(float angle)
{
    if (angle != currentAngle)
        elapsed = 0;
    const Vec3 present = RotatingPart->localEuler();
    desiredRotation = fromEuler({present.x, present.y, angle});
    currentAngle = angle;
}

void CarPhysics::onUpdate()
{
    if (desiredRotation.z != 0)
        elapsed += Time::delta() * Damping;
}

}  // namespace pellion
