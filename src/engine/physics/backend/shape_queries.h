#pragma once

#include <optional>

#include <btBulletCollisionCommon.h>

namespace pellion::physics_backend {

/// A convex shape at a place in the world.
struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();
};

struct SweepHit {
    float fraction = 0;  // of the motion, at which the shapes touch
    float approach = 0;  // metres that the whole motion covers along the contact normal
};

struct ShapeRayHit {
    float distance = 0;
    btVector3 normal;
};

bool shapesOverlap(const PlacedShape& first, const PlacedShape& second);

/// Where `mover`, carried along `motion` without turning, first touches `obstacle`. What it touches already is skipped.
std::optional<SweepHit> sweepShape(const PlacedShape& mover, const btVector3& motion, const PlacedShape& obstacle);

/// `direction` has length 1. A ray that starts inside a shape misses it.
std::optional<ShapeRayHit> castRayAtShape(const btVector3& origin, const btVector3& direction, float length,
                                          const PlacedShape& target);

}  // namespace pellion::physics_backend
