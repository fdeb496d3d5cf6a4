#pragma once

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/contact_listener.h"

#include <map>

namespace pellion::physics_backend {

/// Remembers what touches what from one step to the next, and tells the listeners of the changes.
class ContactReporter {
public:
    /// Call right after the solver has run, while the bodies still hold their velocities from before it.
    void noteCollisions(btDispatcher& dispatcher);
    /// Call when everything has moved.
    void noteOverlaps(const std::vector<std::unique_ptr<ColliderProxy>>& colliders);
    /// Listeners may change anything, so no proxy is used from here on.
    void deliver();

private:
    using PairId = std::pair<std::uint64_t, std::uint64_t>;  // the lower first

    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;
    };

    struct Pair {
        Side first;
        Side second;

        bool isRunning() const;
    };

    /// As the first side sees it.
    struct Collision : Pair {
        Vec3 relativeVelocity;
        std::vector<ContactPoint> points;  // empty for two that were touching already
    };

    static Side sideOf(const ColliderProxy& proxy);
    template <class Tell>
    static void tellListeners(const Side& side, const char* during, Tell tell);
    static void tellBoth(const Pair& pair, const char* during, void (ContactListener::*notify)(Collider&));

    void noteManifold(const btPersistentManifold& manifold);
    void noteIfOverlapping(const ColliderProxy& trigger, const ColliderProxy& other);
    void deliverCollisions();
    void deliverOverlaps();

    std::map<PairId, Collision> collisions_;
    std::map<PairId, Collision> lastCollisions_;
    std::map<PairId, Pair> overlaps_;
    std::map<PairId, Pair> lastOverlaps_;
    std::vector<const ColliderProxy*> carried_;  // scratch: the colliders of bodies
};

}  // namespace pellion::physics_backend
