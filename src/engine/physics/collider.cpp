#include "engine/physics/collider.h"

#include "engine/base/fault.h"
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

Collider::Form BoxCollider::form(Vec3 scale) const
{
    return {Kind::Box, glm::abs(size * scale) * 0.5f};
}

Collider::Form SphereCollider::form(Vec3 scale) const
{
    scale = glm::abs(scale);
    return {Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

Collider::Form CapsuleCollider::form(Vec3 scale) const
{
    scale = glm::abs(scale);
    Vec3 halfSize(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    halfSize[axis] = std::max(halfSize[axis], length * scale[axis] / 2);
    return {Kind::Capsule, halfSize};
}

MeshCollider::MeshCollider(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices))
{
    if (indices.size() < 3 || *std::max_element(indices.begin(), indices.end()) >= vertices.size())
        throw Fault("a mesh collider needs at least one triangle, and a vertex for every index");
}

}  // namespace pellion
