/*
 * Runs the physics step and keeps the proxies of colliders and bodies in line with the scene.
 * Enabling, disabling or changing something mostly just detaches proxies; `prepareColliders`
 * attaches them again at the start of the next step, as part of a moving body, as scenery, or as a
 * trigger outside the dynamics world. A step then loads the bodies, moves them in parts cut at
 * impacts, looks for overlaps, and tells the listeners last.
 */
#include "engine/physics/backend/simulation.h"

#include "engine/base/fault.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace pellion::physics_backend {
namespace {

constexpr int maxStepParts = 4;
constexpr float shortestStepPart = Time::step / 100;
constexpr float harmlessDepth = 0.05f;  // metres that a body may sink into something before the step is cut short
constexpr float impactDepth = 0.02f;    // metres that it then sinks in, so that the contact is surely found
constexpr float longestSweep = 5;       // metres; a kinematic body that moves further in a step was teleported

/// The layer test between the parts of a body and what they touch.
bool partsMeet(const btCollisionShape* first, const btCollisionShape* second)
{
    const auto* firstProxy = static_cast<const ColliderProxy*>(first->getUserPointer());
    const auto* secondProxy = static_cast<const ColliderProxy*>(second->getUserPointer());
    // Asking one side is enough, because `setLayersMeet` keeps the table symmetric. Shapes without
    // a proxy, such as the compound itself, pass.
    return !firstProxy || !secondProxy || firstProxy->meets(*secondProxy);
}

Vec3 motionOf(const ColliderProxy& proxy, float duration)
{
    return proxy.body ? proxy.body->body.velocity * duration : Vec3(0);
}

}  // namespace

Simulation& simulation()
{
    return world().system<Simulation>();
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const
{
    const auto isScenery = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) && !(isScenery(first) && isScenery(second));
}

Simulation::Simulation() : System({Phase::Input, Phase::Physics, Phase::Poses})
{
    layersMet_.fill(allLayers);
    // These two callbacks are globals of Bullet, not settings of this world.
    gCompoundChildShapePairCallback = partsMeet;
    gCompoundCompoundChildShapePairCallback = partsMeet;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    // Bullet then skips the bounds of sleeping objects. Scenery is marked as sleeping, so `update`
    // refreshes its bounds by hand.
    dynamics_.setForceUpdateAllAabbs(false);
    // Overlap is undone by moving bodies apart and never by speeding them up, which in a short part of a step would
    // fling them.
    dynamics_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Simulation::~Simulation()
{
    for (const auto& proxy : colliders_)
        detach(*proxy);
}

void Simulation::add(Collider& collider)
{
    colliders_.push_back(std::make_unique<ColliderProxy>(collider, ++collidersEnabled_));
}

void Simulation::remove(Collider& collider)
{
    // The collider must have been added before; the result is used without a check.
    const auto found = std::ranges::find(colliders_, &collider, [](const auto& proxy) { return &proxy->collider; });
    detach(**found);
    colliders_.erase(found);
}

void Simulation::add(RigidBody& body)
{
    bodies_.push_back(std::make_unique<BodyProxy>(body, dynamics_));
    bodiesByObject_[&body.object()] = bodies_.back().get();
    // Colliders below may have belonged to a body further up or been plain scenery. Detached, they
    // find their nearest body in the next step.
    detachAllUnder(body.object());
}

void Simulation::remove(RigidBody& body)
{
    // Has to come before the body's proxy is destroyed, since the colliders still point to it.
    detachAllUnder(body.object());
    bodiesByObject_.erase(&body.object());
    std::erase_if(bodies_, [&](const auto& proxy) { return &proxy->body == &body; });
}

void Simulation::setLayersMeet(int first, int second, bool meet)
{
    if (static_cast<bool>(layersMetBy(first) & maskOf(second)) == meet)
        return;
    layersMet_.at(first) ^= maskOf(second);
    // On a single layer a second flip would undo the first.
    if (first != second)
        layersMet_.at(second) ^= maskOf(first);
    // Bullet takes the masks when an object is added, so everything has to be added again.
    for (const auto& proxy : colliders_)
        detach(*proxy);
}

void Simulation::refresh(ColliderProxy& proxy)
{
    if (proxy.isStale())
        update(proxy);
}

void Simulation::update(ColliderProxy& proxy)
{
    if (proxy.copyFromCollider()) {
        // The dynamics world still uses the old shape, which `rebuildShape` destroys.
        detach(proxy);
        proxy.rebuildShape();
    }
    // Catches an object that was moved under another parent.
    if (proxy.body != bodyAbove(proxy.collider.object()))
        detach(proxy);

    proxy.place();
    if (proxy.scenery) {
        proxy.scenery->setWorldTransform(proxy.placed.pose);
        dynamics_.updateSingleAabb(proxy.scenery.get());
    }
}

BodyProxy* Simulation::bodyAbove(const SceneObject& object) const
{
    for (const SceneObject* link = &object; link; link = link->parent().get()) {
        if (const auto found = bodiesByObject_.find(link); found != bodiesByObject_.end())
            return found->second;
    }
    return nullptr;
}

void Simulation::attach(ColliderProxy& proxy)
{
    proxy.needsAttaching = false;
    proxy.body = bodyAbove(proxy.collider.object());
    proxy.layersMet = layersMetBy(proxy.makeup.layer);
    // Triggers keep their body and layers for `noteOverlaps`, but stay out of the dynamics world.
    if (proxy.makeup.isTrigger)
        return;

    if (proxy.body && !proxy.body->body.isKinematic) {
        proxy.body->addSolid(proxy);
        return;
    }

    // A plain collision object counts as static in Bullet, which `proxyOf` and the pair filter
    // rely on. Colliders of kinematic bodies end up here as well.
    proxy.scenery = std::make_unique<btCollisionObject>();
    proxy.scenery->setCollisionShape(&proxy.shape());
    proxy.scenery->setWorldTransform(proxy.placed.pose);
    proxy.scenery->setFriction(proxy.makeup.friction);
    proxy.scenery->setRestitution(proxy.makeup.bounciness);
    proxy.scenery->setUserPointer(&proxy);
    proxy.scenery->setActivationState(ISLAND_SLEEPING);
    dynamics_.addCollisionObject(proxy.scenery.get(), static_cast<int>(maskOf(proxy.makeup.layer)),
                                 static_cast<int>(proxy.layersMet));
}

void Simulation::detach(ColliderProxy& proxy)
{
    if (proxy.scenery)
        dynamics_.removeCollisionObject(proxy.scenery.get());
    if (proxy.body)
        proxy.body->removeSolid(proxy);
    proxy.scenery.reset();
    proxy.body = nullptr;
    proxy.needsAttaching = true;
}

void Simulation::detachAllUnder(const SceneObject& object)
{
    for (const auto& proxy : colliders_) {
        // A collider may have left the hierarchy since it was attached, so being under the object
        // is not the only test.
        const bool wasCarriedByIt = proxy->body && &proxy->body->body.object() == &object;
        if (wasCarriedByIt || proxy->collider.object().isUnder(object))
            detach(*proxy);
    }
}

void Simulation::run(Phase phase)
{
    if (phase == Phase::Physics) {
        step();
    } else if (phase == Phase::Input) {
        // Takes the previews back before the step reads the poses of the objects.
        for (const auto& proxy : bodies_)
            proxy->withdrawPreview();
    } else if (Time::scale() < 1 && Time::physicsBlend() > 0) {
        // Slow motion looks ahead from the last step: blending from the one before would jump back as it sets in.
        for (const auto& proxy : bodies_)
            proxy->showPreview(Time::physicsBlend() * Time::step);
    }
}

void Simulation::step()
{
    prepareColliders();
    for (const auto& proxy : bodies_)
        proxy->beginStep();
    moveBodies();
    reporter_.noteOverlaps(colliders_);
    // After the overlaps, which need the motion of this step, and before the listeners, so that
    // whatever they move counts towards the next one.
    for (const auto& proxy : colliders_)
        proxy->sweptFrom = proxy->placed.pose.getOrigin();
    reporter_.deliver();
}

void Simulation::prepareColliders()
{
    for (const auto& proxy : bodies_) {
        // `exchange` returns the old value, so this is true when the flag has flipped. It must
        // precede the loop below, which attaches the colliders in their new role.
        if (std::exchange(proxy->wasKinematic, proxy->body.isKinematic) != proxy->body.isKinematic)
            detachAllUnder(proxy->body.object());
    }

    for (const auto& proxy : colliders_) {
        refresh(*proxy);
        if (proxy->needsAttaching)
            attach(*proxy);

        // A gliding collider keeps its start from the end of the last step, so triggers catch what
        // it swept over. Anything else starts from its present place.
        const bool glides = proxy->body && proxy->body->body.isKinematic && proxy->hasStepped &&
                            proxy->sweptMotion().length() <= longestSweep;
        if (!glides)
            proxy->sweptFrom = proxy->placed.pose.getOrigin();
        proxy->hasStepped = true;
    }
}

void Simulation::moveBodies()
{
    // The step is cut at each impact. A fast body would otherwise pass through, or end up so deep inside that it is
    // pushed out sideways.
    float remaining = Time::step;
    for (int part = 1; remaining > 0; ++part) {
        // The last part takes all that remains, which bounds the loop at `maxStepParts`.
        const float duration = part < maxStepParts ? timeToFirstImpact(remaining) : remaining;
        // With 0 substeps allowed, Bullet advances by exactly this duration and saves nothing up.
        dynamics_.stepSimulation(duration, 0);
        remaining -= duration;

        // Must precede `copyResult`, which overwrites the velocities from before the impact.
        reporter_.noteCollisions(dispatcher_);
        for (const auto& proxy : bodies_)
            proxy->copyResult();
        for (const auto& proxy : colliders_) {
            // Later parts and the overlap tests need the new places of the carried colliders.
            if (proxy->body)
                refresh(*proxy);
        }
    }
}

float Simulation::timeToFirstImpact(float duration) const
{
    float fraction = 1;
    for (const auto& body : bodies_) {
        for (const ColliderProxy* mover : body->solids) {
            const Vec3 motion = motionOf(*mover, duration);
            // Two bodies that each move less than half the harmless depth cannot sink deeper than
            // it together. If one is faster, the pair is examined from its side.
            if (glm::length(motion) < harmlessDepth / 2)
                continue;

            const Bounds reach = mover->bounds.sweptBy(motion);
            for (const auto& other : colliders_) {
                if (other->makeup.isTrigger || other->body == mover->body || !mover->meets(*other))
                    continue;
                const Vec3 otherMotion = motionOf(*other, duration);
                if (!reach.intersects(other->body ? other->bounds.sweptBy(otherMotion) : other->bounds))
                    continue;

                // Relative motion lets the other one stand still: 3 m against -1 m sweeps 4 m.
                const auto hit = sweepShape(mover->placed, toBullet(motion - otherMotion), other->placed);
                // With an approach of 1 m and a hit at 0.4, the body would sink 0.6 m, so the part
                // ends at 0.42. A glancing hit with an approach of 0.04 m cuts nothing.
                if (hit && hit->approach * (1 - hit->fraction) > harmlessDepth)
                    fraction = std::min(fraction, hit->fraction + impactDepth / hit->approach);
            }
        }
    }

    // Even an impact right at the start lets time advance. A remainder too short to be a part of
    // its own is joined to this one.
    const float untilImpact = std::max(fraction * duration, shortestStepPart);
    return duration - untilImpact < shortestStepPart ? duration : untilImpact;
}

}  // namespace pellion::physics_backend
