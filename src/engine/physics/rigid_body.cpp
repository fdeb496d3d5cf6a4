/*
 * Enters a body into the simulation while it is enabled, and gathers pushes for it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/backend/simulation.h"
#include "engine/scene/time.h"

namespace pellion {

void RigidBody::addAcceleration(Vec3 acceleration)
{
    pendingVelocity_ += acceleration * Time::step;
}

void RigidBody::onEnable()
{
    physics_backend::simulation().add(*this);
}

void RigidBody::onDisable()
{
    physics_backend::simulation().remove(*this);
    // Pushes still waiting are dropped, so they cannot act when the body is enabled again.
    pendingVelocity_ = Vec3(0);
    pendingTorqueImpulse_ = Vec3(0);
}

}  // namespace pellion
