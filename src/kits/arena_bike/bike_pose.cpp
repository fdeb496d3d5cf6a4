/*
 * Measures how far the object has moved and turned since the last late update, and derives the
 * model's tilt and the wheels' spin from that.
 */
#include "kits/arena_bike/bike_pose.h"

namespace pellion {

void BikePose::onLateUpdate()
{
    constexpr float fastestRide = 80;  // m/s; anything faster was a teleport

    const float seconds = Time::delta();
    if (seconds <= 0)
        return;

    const float heading = object().euler().y;
    const float turning = deltaAngle(std::exchange(lastHeading_, heading), heading) * degreesToRadians / seconds;
    const Vec3 velocity = (object().position() - std::exchange(lastPosition_, object().position())) / seconds;
    // The last pose is already replaced by now, so a teleport skips one frame and the next one
    // measures from the new place.
    if (glm::length(velocity) > fastestRide)
        return;

    const float speed = glm::dot(velocity, object().forward());
    // Turning at 1 rad/s at 13.75 m/s gives 0.25; its root, 0.5, leans the model by half of
    // fullLean.
    const float cornering = clamp(turning * speed / fullLeanAt, -1, 1);
    // The square root lets a slow rider lean visibly too.
    const float lean = std::copysign(std::sqrt(std::abs(cornering)), cornering) * fullLean;
    tilt_ = smoothDamp(tilt_, Vec3(-velocity.y * pitchPerClimb, 0, -lean), tiltRate_, leanLag, seconds);
    model->setLocalEuler(tilt_);

    for (const auto& wheel : wheels)
        wheel->rotate({speed * seconds / wheelRadius * radiansToDegrees, 0, 0});
}

}  // namespace pellion
