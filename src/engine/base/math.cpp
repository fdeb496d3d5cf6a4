/*
 * The arithmetic behind movement, angles and rotations, in degrees on the outside and radians
 * within. Most of the angle functions rest on `repeat`, and the rotations on `normalized`, which
 * turns a vector too short to have a direction into zero; callers test for that zero and fall back
 * to a plain answer. Functions that take a share `t` clamp it to 0 to 1, except `slerpUnclamped`.
 */
#include "engine/base/math.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pellion {
namespace {

constexpr float tiny = 1e-6f;

Vec3 anyPerpendicular(Vec3 direction)
{
    // Changes axis before the direction gets close to `worldRight`, where the cross product would
    // be too short to normalise.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? worldRight : worldUp));
}

/// Rounding leaves a level object at -0.00001 degrees, which must not read as 360.
float toCanonicalDegrees(float radians)
{
    const float degrees = repeat(radians * radiansToDegrees, 360);
    return degrees > 359.9995f ? 0 : degrees;
}

// A critically damped spring, solved exactly for `elapsed`, so long steps stay stable. From rest
// 10 away, with a smooth time of 1 and 0.5 elapsed, stiffness is 2 and decay 0.368, which leaves
// (10 + 10) * 0.368 = 7.36 to go. The caller keeps `velocity` from one call to the next.
template <class T>
T springTowards(T value, T target, T& velocity, float smoothTime, float elapsed)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * elapsed);
    const T offset = value - target;
    const T drift = (velocity + offset * stiffness) * elapsed;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

float lerp(float from, float to, float t)
{
    return lerpUnclamped(from, to, clamp01(t));
}

Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return lerpUnclamped(from, to, clamp01(t));
}

Vec3 lerp(Vec3 from, Vec3 to, float t)
{
    return lerpUnclamped(from, to, clamp01(t));
}

float inverseLerp(float from, float to, float value)
{
    // The ends may descend: from 10 to 0, a value of 2.5 gives 0.75.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float from, float to, float t)
{
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float value, float target, float maxStep)
{
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(1.0f, target - value) * maxStep;
}

Vec3 moveTowards(Vec3 point, Vec3 target, float maxStep)
{
    const float distance = glm::distance(point, target);
    // A negative step moves the point away, and the second test then keeps a point already on its
    // target from dividing by zero.
    return distance <= maxStep || distance < tiny ? target : point + (target - point) * (maxStep / distance);
}

float smoothDamp(float value, float target, float& velocity, float smoothTime, float elapsed)
{
    return springTowards(value, target, velocity, smoothTime, elapsed);
}

Vec3 smoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float elapsed)
{
    return springTowards(value, target, velocity, smoothTime, elapsed);
}

float repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    // `floor` rounds down, so -30 in a length of 360 becomes 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to the length itself, which belongs to the next round.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float pingPong(float value, float length)
{
    // With a length of 3, a value of 4 is 1 past the turn and gives 2.
    return length - std::abs(repeat(value, 2 * length) - length);
}

float noise(float x, float y)
{
    return clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

float deltaAngle(float from, float to)
{
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

float angleBetween(Vec3 a, Vec3 b)
{
    // Unlike an arc cosine, this needs no unit vectors and stays exact near 0 and 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radiansToDegrees;
}

float angleBetween(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of `w` is dropped and the
    // angle stays within 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

float headingOf(Vec3 direction)
{
    // 0 along z and 90 along x; height plays no part.
    return std::atan2(direction.x, direction.z) * radiansToDegrees;
}

Vec3 normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length < tiny ? Vec3(0) : vector / length;
}

float groundDistance(Vec3 from, Vec3 to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

Vec3 slerp(Vec3 from, Vec3 to, float t)
{
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < tiny || toLength < tiny)
        return lerp(from, to, t);
    // Direction and length are blended apart, so halfway between lengths 2 and 4 the result is 3
    // long.
    const Quat turn = slerp(Quat(), fromToRotation(from, to), t);
    return turn * (from / fromLength) * lerp(fromLength, toLength, t);
}

Quat fromEuler(Vec3 degrees)
{
    // The rightmost turn comes first: roll, then pitch, then yaw. `toEuler` relies on this order.
    return angleAxis(degrees.y, worldUp) * angleAxis(degrees.x, worldRight) * angleAxis(degrees.z, worldForward);
}

Vec3 toEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within 90 either way before wrapping: looking up by
    // 30 reads as 330.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {toCanonicalDegrees(pitch), toCanonicalDegrees(yaw), toCanonicalDegrees(roll)};
}

Quat angleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * degreesToRadians, direction);
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    forward = normalized(forward);
    if (forward == Vec3(0))
        return {};
    const Vec3 right = normalized(glm::cross(up, forward));
    // No right side exists when `up` is zero or runs along `forward`, so the shortest turn is used
    // instead.
    if (right == Vec3(0))
        return fromToRotation(worldForward, forward);
    // The up axis is worked out again, so `up` need not be at right angles to `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat fromToRotation(Vec3 from, Vec3 to)
{
    from = normalized(from);
    to = normalized(to);
    const Vec3 axis = normalized(glm::cross(from, to));
    if (axis != Vec3(0))
        return angleAxis(angleBetween(from, to), axis);
    // Without an axis the two are parallel, opposite or zero; only opposite ones need a turn, and
    // any perpendicular serves for it.
    return glm::dot(from, to) < 0 ? angleAxis(180, anyPerpendicular(from)) : Quat();
}

Quat slerp(Quat from, Quat to, float t)
{
    return slerpUnclamped(from, to, clamp01(t));
}

Quat slerpUnclamped(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scale acts along the object's own axes, before rotation and position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace pellion
