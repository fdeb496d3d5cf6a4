#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace pellion {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};

/// Unlike std::clamp, `low` may lie above `high`: a value below `low` gives `low`, and any other one above `high`
/// gives `high`.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    if (value < low)
        return low;
    return value > high ? high : value;
}

constexpr float clamp01(float value)
{
    return clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Every `lerp` holds `t` within 0 to 1.
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float inverseLerp(float from, float to, float value);
float smoothStep(float from, float to, float t);
float moveTowards(float value, float target, float maxStep);
Vec3 moveTowards(Vec3 point, Vec3 target, float maxStep);

/// Follows `target` like a critically damped spring; `velocity` carries over between calls.
float smoothDamp(float value, float target, float& velocity, float smoothTime, float elapsed);
Vec3 smoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float elapsed);

/// `value` wrapped into [0, length).
float repeat(float value, float length);
float pingPong(float value, float length);

/// Smooth noise from 0 to 1 that changes about once per unit.
float noise(float x, float y);

// Angles are in degrees.

/// The shortest turn from one angle to the other, in (-180, 180].
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
/// The yaw that faces along `direction`: 0 along +z, 90 along +x.
float headingOf(Vec3 direction);

/// The direction of `vector`, or zero when it has none.
Vec3 normalized(Vec3 vector);
/// How far apart the two are seen from above: their heights are left out.
float groundDistance(Vec3 from, Vec3 to);
/// Turns the direction and blends the length; a zero vector blends in a straight line.
Vec3 slerp(Vec3 from, Vec3 to, float t);

/// Applied z, then x, then y. Positive yaw turns toward +x and positive pitch looks down.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose +z is `forward`; none for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = worldUp);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace pellion
