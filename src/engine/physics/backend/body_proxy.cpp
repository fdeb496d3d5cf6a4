/*
 * Carries a body between the game and Bullet's dynamics world. `beginStep` loads the object's pose
 * and the velocities, with forces and limits already applied, into a rigid body, and `copyResult`
 * brings the outcome back. Rigid body and compound shape are dropped when the solids change and
 * built again by the next `beginStep`, so child i of the compound stays `solids[i]`. Previews move
 * just the object and leave the rigid body alone.
 */
#include "engine/physics/backend/body_proxy.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace pellion::physics_backend {
namespace {

Vec3 freeAxes(FrozenAxes frozen)
{
    return {frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1};
}

}  // namespace

void BodyProxy::addSolid(ColliderProxy& solid)
{
    leaveDynamics();
    solids.push_back(&solid);
}

void BodyProxy::removeSolid(ColliderProxy& solid)
{
    // Triggers and the scenery of a kinematic body get here too without being in the list, and
    // must not cost the body its rigid body.
    if (std::erase(solids, &solid) > 0)
        leaveDynamics();
}

ColliderProxy& BodyProxy::solid(int index) const
{
    // An index out of range goes to the nearest end: of three solids, -1 gives the first and 7 the
    // last. There must be at least one.
    return *solids[clamp(index, 0, static_cast<int>(solids.size()) - 1)];
}

void BodyProxy::enterDynamics()
{
    // A body has one pair of masks, so it gets the union over its parts; `partsMeet` in the
    // simulation then sorts out the single pairs.
    LayerMask layers = 0;
    LayerMask layersMet = 0;
    compound_ = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* part : solids) {
        compound_->addChildShape(offsetOf(*part), &part->shape());
        layers |= maskOf(part->makeup.layer);
        layersMet |= part->layersMet;
    }

    simulated_ = std::make_unique<btRigidBody>(1, nullptr, compound_.get());
    simulated_->setUserPointer(this);
    // Setting a velocity does not wake a sleeping body, so it may not fall asleep.
    simulated_->setActivationState(DISABLE_DEACTIVATION);
    simulated_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated_->setWorldTransform(toBullet(body.object().position(), body.object().rotation()));
    if (!solids.empty()) {
        simulated_->setFriction(solids.front()->makeup.friction);
        simulated_->setRestitution(solids.front()->makeup.bounciness);
    }
    dynamics_.addRigidBody(simulated_.get(), static_cast<int>(layers), static_cast<int>(layersMet));
}

void BodyProxy::leaveDynamics()
{
    if (simulated_)
        dynamics_.removeRigidBody(simulated_.get());
    simulated_.reset();
    compound_.reset();
}

btTransform BodyProxy::offsetOf(const ColliderProxy& solid) const
{
    // From the local poses: far down the road, world positions are too coarse to subtract.
    Vec3 position = solid.makeup.center;
    Quat rotation;
    // Climbs to the body's object, which must be the collider's own or above it. A center of (1,
    // 0, 0) in a child scaled by 2 and placed at (0, 3, 0) comes to (2, 3, 0).
    for (const SceneObject* link = &solid.collider.object(); link != &body.object(); link = link->parent().get()) {
        position = link->localPosition() + link->localRotation() * (link->localScale() * position);
        rotation = link->localRotation() * rotation;
    }
    return toBullet(position * body.object().worldScale(), rotation);
}

void BodyProxy::beginStep()
{
    if (body.isKinematic) {
        leaveDynamics();
        body.velocity = body.angularVelocity = body.pendingVelocity_ = body.pendingTorqueImpulse_ = Vec3(0);
        return;
    }

    if (!simulated_)
        enterDynamics();
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        const btTransform offset = offsetOf(*solids[i]);
        if (!(offset == compound_->getChildTransform(i)))
            compound_->updateChildTransform(i, offset);
    }

    // An empty compound has no extent to derive an inertia from; a mass of 2 then gives (2, 2, 2).
    btVector3 inertia(body.mass, body.mass, body.mass);
    if (!solids.empty())
        compound_->calculateLocalInertia(body.mass, inertia);
    simulated_->setMassProps(body.mass, inertia);
    simulated_->setLinearFactor(toBullet(freeAxes(body.frozenPosition)));
    simulated_->setAngularFactor(toBullet(freeAxes(body.frozenRotation)));
    // Comes after the mass, since it also turns the inverse inertia into world axes for
    // `applyForces`.
    simulated_->setCenterOfMassTransform(toBullet(body.object().position(), body.object().rotation()));

    applyForces();
    applyLimits();
}

void BodyProxy::applyForces()
{
    body.velocity += std::exchange(body.pendingVelocity_, Vec3(0));
    if (body.useGravity)
        body.velocity += physics::gravity * Time::step;
    // Clamped so that heavy drag stops a body but never reverses it: drag times step of 0.1 leaves
    // 0.9 of the velocity, 1.5 leaves none.
    body.velocity *= clamp01(1 - body.drag * Time::step);

    const btVector3 torqueImpulse = toBullet(std::exchange(body.pendingTorqueImpulse_, Vec3(0)));
    body.angularVelocity += fromBullet(simulated_->getInvInertiaTensorWorld() * torqueImpulse);
    body.angularVelocity *= clamp01(1 - body.angularDrag * Time::step);
}

// Runs before the solver and again on its result, since a contact can spin a body past its limit.
void BodyProxy::applyLimits()
{
    body.velocity *= freeAxes(body.frozenPosition);
    body.angularVelocity *= freeAxes(body.frozenRotation);
    const float spin = glm::length(body.angularVelocity);
    if (spin > body.maxAngularVelocity)
        body.angularVelocity *= body.maxAngularVelocity / spin;

    simulated_->setLinearVelocity(toBullet(body.velocity));
    simulated_->setAngularVelocity(toBullet(body.angularVelocity));
}

void BodyProxy::copyResult()
{
    if (!simulated_)
        return;

    body.velocity = fromBullet(simulated_->getLinearVelocity());
    body.angularVelocity = fromBullet(simulated_->getAngularVelocity());
    applyLimits();

    const btTransform& pose = simulated_->getWorldTransform();
    body.object().setPosition(fromBullet(pose.getOrigin()));
    // A heading that the game has set stays exact for as long as nothing turns the body.
    if (body.angularVelocity != Vec3(0))
        body.object().setRotation(fromBullet(pose.getRotation()));
}

// Must not run twice without `withdrawPreview` in between, or the first preview would be kept as
// the actual pose.
void BodyProxy::showPreview(float seconds)
{
    if (body.isKinematic)
        return;

    SceneObject& object = body.object();
    const Pose actual{object.localPosition(), object.localRotation()};
    object.setPosition(object.position() + body.velocity * seconds);
    if (body.angularVelocity != Vec3(0)) {
        const float degrees = glm::length(body.angularVelocity) * seconds * radiansToDegrees;
        object.setRotation(angleAxis(degrees, normalized(body.angularVelocity)) * object.rotation());
    }
    // Read back from the object, as setting a world pose may round the local one and
    // `withdrawPreview` compares exactly.
    preview_ = Preview{actual, {object.localPosition(), object.localRotation()}};
}

void BodyProxy::withdrawPreview()
{
    if (!preview_)
        return;

    SceneObject& object = body.object();
    // Judged apart from the rotation, so a game that set just one of them still gets the other
    // back.
    if (object.localPosition() == preview_->shown.position)
        object.setLocalPosition(preview_->actual.position);
    if (object.localRotation() == preview_->shown.rotation)
        object.setLocalRotation(preview_->actual.rotation);
    preview_.reset();
}

}  // namespace pellion::physics_backend
