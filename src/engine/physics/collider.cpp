/*
 * Ties colliders to the simulation and tells it their shape. Enabling and disabling add a collider
 * to the simulation and take it out again, while each `form` turns a collider's own fields into
 * half sizes in metres.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/simulation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

namespace pellion {

Bounds Collider::bounds() const
{
    // A proxy of its own also serves a collider that is not running.
    physics_backend::ColliderProxy proxy(const_cast<Collider&>(*this), 0);
    proxy.copyFromCollider();
    proxy.rebuildShape();
    proxy.place();
    return proxy.bounds;
}

Ref<RigidBody> Collider::body() const
{
    return object().getInParents<RigidBody>();
}

SceneObject& Collider::owner() const
{
    const auto rigidBody = body();
    return rigidBody ? rigidBody->object() : object();
}

void Collider::onEnable()
{
    physics_backend::simulation().add(*this);
}

void Collider::onDisable()
{
    physics_backend::simulation().remove(*this);
}

// The absolute value keeps a mirrored object's size positive: size 2 at scale -3 gives a half size
// of 3.
Collider::Form BoxCollider::form(Vec3 scale) const
{
    return {Kind::Box, glm::abs(size * scale) * 0.5f};
}

Collider::Form CapsuleCollider::form(Vec3 scale) const
{
    scale = glm::abs(scale);
    // The thicker of the two cross scales sets the radius, as the shape stays round. With radius
    // 0.5, length 2, axis 1 and scale (1, 1, 3) it is 1.5. The half length of 1 is then raised to
    // 1.5, since a capsule is never shorter than it is wide.
    Vec3 halfSize(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    halfSize[axis] = std::max(halfSize[axis], length * scale[axis] / 2);
    return {Kind::Capsule, halfSize};
}

}  // namespace pellion
