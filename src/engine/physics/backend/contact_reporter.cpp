/*
 * Turns Bullet's contact points and its own overlap tests into notifications. Within a step,
 * `noteCollisions` may run several times and `noteOverlaps` follows; both collect pairs under the
 * ids of their two colliders. `deliver` then compares these with the pairs of the step before,
 * tells the listeners on both sides, and makes the new pairs the last ones. Pairs hold references
 * to the colliders and objects, not to proxies, because they outlive the step.
 */
#include "engine/physics/backend/contact_reporter.h"

#include "engine/base/fault.h"
#include "engine/physics/backend/body_proxy.h"
#include "engine/scene/scene_object.h"

namespace pellion::physics_backend {
namespace {

constexpr float touchingDistance = 0.001f;  // metres

const ColliderProxy& proxyOf(const btCollisionObject& object, int partIndex)
{
    // Static objects are the scenery of one collider and point to its proxy. Others are bodies,
    // where the part index picks the solid.
    if (object.isStaticObject())
        return *static_cast<const ColliderProxy*>(object.getUserPointer());
    return static_cast<const BodyProxy*>(object.getUserPointer())->solid(partIndex);
}

Vec3 velocityOf(const ColliderProxy& proxy)
{
    return proxy.body ? proxy.body->body.velocity : Vec3(0);
}

}  // namespace

bool ContactReporter::Pair::isRunning() const
{
    return first.collider && first.collider->isRunning() && second.collider && second.collider->isRunning();
}

ContactReporter::Side ContactReporter::sideOf(const ColliderProxy& proxy)
{
    return {proxy.collider, proxy.body ? &proxy.body->body.object() : nullptr};
}

void ContactReporter::noteCollisions(btDispatcher& dispatcher)
{
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        noteManifold(*dispatcher.getManifoldByIndexInternal(i));
}

void ContactReporter::noteManifold(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const ColliderProxy* first = &proxyOf(*manifold.getBody0(), point.m_index0);
        const ColliderProxy* second = &proxyOf(*manifold.getBody1(), point.m_index1);
        Vec3 normal = fromBullet(point.m_normalWorldOnB);
        // One key per pair, whichever way round Bullet reports it. The normal points at the first
        // side, so it turns along with a swap.
        if (first->id > second->id) {
            std::swap(first, second);
            normal = -normal;
        }

        // A near point keeps a contact alive but does not begin one, so a resting body does not chatter.
        const PairId id{first->id, second->id};
        // Asks about the last step, not this one, so a new contact goes on gathering points
        // through all parts of the step.
        const bool isNew = !lastCollisions_.contains(id);
        if (isNew && point.getDistance() > touchingDistance && point.getAppliedImpulse() <= 0)
            continue;

        // The first point noted fixes the velocity, as `try_emplace` leaves an existing entry
        // alone. A first body moving at (3, 0, 0) into scenery gives (-3, 0, 0).
        const Collision fresh{{sideOf(*first), sideOf(*second)}, velocityOf(*second) - velocityOf(*first)};
        Collision& collision = collisions_.try_emplace(id, fresh).first->second;
        if (isNew)
            collision.points.push_back({fromBullet(point.getPositionWorldOnB()), normal});
    }
}

void ContactReporter::noteOverlaps(const std::vector<std::unique_ptr<ColliderProxy>>& colliders)
{
    carried_.clear();
    for (const auto& proxy : colliders) {
        if (proxy->body)
            carried_.push_back(proxy.get());
    }

    for (const auto& trigger : colliders) {
        if (!trigger->makeup.isTrigger)
            continue;
        const Bounds reach = trigger->sweptBounds();
        const auto consider = [&](const ColliderProxy& other) {
            // Differing bodies also rule out the trigger itself and its siblings. A trigger
            // without a body is tested against carried colliders alone, so two that no body
            // carries are never paired.
            if (other.body != trigger->body && trigger->meets(other) && reach.intersects(other.sweptBounds()))
                noteIfOverlapping(*trigger, other);
        };
        if (trigger->body) {
            for (const auto& other : colliders)
                consider(*other);
        } else {
            for (const ColliderProxy* other : carried_)
                consider(*other);
        }
    }
}

void ContactReporter::noteIfOverlapping(const ColliderProxy& trigger, const ColliderProxy& other)
{
    // Two triggers can find each other from both sides; the ordered key makes the second find a
    // repeat.
    const PairId id = std::minmax(trigger.id, other.id);
    if (overlaps_.contains(id))
        return;

    // Swept backward from where the two are now, to catch one that passed right through the other in this step.
    const auto passedThrough = [&] {
        // The relative motion, reversed: a trigger that moved (4, 0, 0) past a resting collider is
        // swept by (-4, 0, 0). Pairs that overlapped in the last step are left out, since sweeping
        // back to where they met would hold off their exit.
        const btVector3 back = other.sweptMotion() - trigger.sweptMotion();
        return !lastOverlaps_.contains(id) && sweepShape(trigger.placed, back, other.placed);
    };
    if (shapesOverlap(trigger.placed, other.placed) || passedThrough())
        overlaps_.emplace(id, Pair{sideOf(trigger), sideOf(other)});
}

template <class Tell>
void ContactReporter::tellListeners(const Side& side, const char* during, Tell tell)
{
    const auto tellOn = [&](const SceneObject& object) {
        // By index: a listener may add components.
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component* component = object.components()[i].get();
            auto* listener = dynamic_cast<ContactListener*>(component);
            if (listener && component->isRunning())
                guarded(component, during, [&] { tell(*listener); });
        }
    };

    tellOn(side.collider->object());
    // A collider on the body's own object would otherwise have its listeners told twice.
    if (side.bodyObject && side.bodyObject.get() != &side.collider->object())
        tellOn(*side.bodyObject);
}

void ContactReporter::tellBoth(const Pair& pair, const char* during, void (ContactListener::*notify)(Collider&))
{
    if (!pair.isRunning())
        return;
    tellListeners(pair.first, during, [&](ContactListener& listener) { (listener.*notify)(*pair.second.collider); });
    tellListeners(pair.second, during, [&](ContactListener& listener) { (listener.*notify)(*pair.first.collider); });
}

void ContactReporter::deliver()
{
    deliverOverlaps();
    deliverCollisions();
}

void ContactReporter::deliverOverlaps()
{
    // Exits come before enters, and a new pair gets its enter and its first stay in the same step.
    // `tellBoth` skips a pair with a side that no longer runs, so disabling a collider brings no
    // exit.
    for (const auto& [id, pair] : lastOverlaps_) {
        if (!overlaps_.contains(id))
            tellBoth(pair, "onTriggerExit", &ContactListener::onTriggerExit);
    }
    for (const auto& [id, pair] : overlaps_) {
        if (!lastOverlaps_.contains(id))
            tellBoth(pair, "onTriggerEnter", &ContactListener::onTriggerEnter);
        tellBoth(pair, "onTriggerStay", &ContactListener::onTriggerStay);
    }
    lastOverlaps_ = std::exchange(overlaps_, {});
}

void ContactReporter::deliverCollisions()
{
    for (const auto& [id, collision] : collisions_) {
        // No points means that the two were touching in the last step already.
        if (collision.points.empty() || !collision.isRunning())
            continue;

        Collider& first = *collision.first.collider;
        Collider& second = *collision.second.collider;
        const Contact forFirst{first, second, collision.relativeVelocity, collision.points};
        // Has its own copy of the points, in which the normals are turned to face the second side.
        Contact forSecond{second, first, -collision.relativeVelocity, collision.points};
        for (ContactPoint& point : forSecond.points)
            point.normal = -point.normal;

        tellListeners(collision.first, "onCollision", [&](auto& listener) { listener.onCollision(forFirst); });
        tellListeners(collision.second, "onCollision", [&](auto& listener) { listener.onCollision(forSecond); });
    }
    // Pairs without points move over as well; dropping them would make a resting contact look new
    // in the next step.
    lastCollisions_ = std::exchange(collisions_, {});
}

}  // namespace pellion::physics_backend
