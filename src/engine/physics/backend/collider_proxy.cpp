/*
 * Mirrors a collider as a Bullet shape with a world pose and bounds. An update runs in a fixed
 * order: `copyFromCollider`, then `rebuildShape` if that returned true, then `place`, which needs
 * both the shape and the new makeup.
 */
#include "engine/physics/backend/collider_proxy.h"

#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

namespace pellion::physics_backend {
namespace {

constexpr float smallestHalfSize = 0.001f;  // metres; the solver cannot work with a shape that has no inside

// The smallest half size is the radius, and the first longer axis in the order x, z, y gets the
// length. Bullet's height leaves out the caps: (0.5, 1, 0.5) gives radius 0.5 and height 1.
std::unique_ptr<btCollisionShape> makeCapsule(Vec3 halfSize)
{
    const float radius = std::min({halfSize.x, halfSize.y, halfSize.z});
    if (halfSize.x > radius)
        return std::make_unique<btCapsuleShapeX>(radius, 2 * (halfSize.x - radius));
    if (halfSize.z > radius)
        return std::make_unique<btCapsuleShapeZ>(radius, 2 * (halfSize.z - radius));
    return std::make_unique<btCapsuleShape>(radius, 2 * (halfSize.y - radius));
}

}  // namespace

Bounds boundsAround(const PlacedShape& placed)
{
    btVector3 low;
    btVector3 high;
    placed.shape->getAabb(placed.pose, low, high);
    return {fromBullet(low), fromBullet(high)};
}

ColliderProxy::Makeup ColliderProxy::currentMakeup() const
{
    return {.form = collider.form(scale_),
            .center = collider.center,
            .layer = collider.object().layer(),
            .friction = collider.friction,
            .bounciness = collider.bounciness,
            .isTrigger = collider.isTrigger};
}

bool ColliderProxy::hasMoved() const
{
    return !shape_ || collider.object().transformVersion() != transformVersion_;
}

bool ColliderProxy::isStale() const
{
    // `currentMakeup` works with the scale of the last copy, so a new scale shows up through
    // `hasMoved`.
    return hasMoved() || currentMakeup() != makeup;
}

bool ColliderProxy::copyFromCollider()
{
    transformVersion_ = collider.object().transformVersion();
    // Must be set before `currentMakeup`, which derives the form from it.
    scale_ = collider.object().worldScale();
    const Makeup previous = std::exchange(makeup, currentMakeup());
    return !shape_ || makeup != previous;
}

void ColliderProxy::rebuildShape()
{
    const Vec3 halfSize = glm::max(makeup.form.halfSize, smallestHalfSize);
    switch (makeup.form.kind) {
    case Collider::Kind::Box: shape_ = std::make_unique<btBoxShape>(toBullet(halfSize)); break;
    case Collider::Kind::Capsule: shape_ = makeCapsule(halfSize); break;
    }
    // `partsMeet` gets from a shape back to its proxy through this.
    shape_->setUserPointer(this);
    placed.shape = shape_.get();
}

void ColliderProxy::place()
{
    placed.pose = toBullet(collider.object().toWorld(makeup.center), collider.object().rotation());
    bounds = boundsAround(placed);
}

}  // namespace pellion::physics_backend
