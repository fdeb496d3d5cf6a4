#pragma once

#include "engine/base/math.h"

#include <LinearMath/btTransform.h>

// The simulation has no handedness of its own, so numbers pass through unchanged.
namespace pellion::physics_backend {

inline btVector3 toBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat fromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace pellion::physics_backend
