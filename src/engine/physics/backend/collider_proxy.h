#pragma once

#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/shape_queries.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <memory>
#include <utility>

namespace pellion::physics_backend {

class BodyProxy;

Bounds boundsAround(const PlacedShape& placed);

/// The simulation's copy of one running collider.
class ColliderProxy {
public:
    /// Everything about a collider, other than its pose, that the dynamics world is built from.
    struct Makeup {
        Collider::Form form;
        Vec3 center{0};
        int layer = 0;
        float friction = 0;
        float bounciness = 0;
        bool isTrigger = false;

        bool operator==(const Makeup&) const = default;
    };

    ColliderProxy(Collider& source, std::uint64_t serial) : collider(source), id(serial) {}

    /// Whether the object has moved, been scaled or changed its layer since the last `copyFromCollider`, or the
    /// proxy has no shape yet. Far cheaper than `isStale`, which builds the makeup again to compare.
    bool hasMoved() const;
    /// Whether it has moved, or a field has changed, since the last `copyFromCollider`.
    bool isStale() const;
    /// True if the makeup changed, in which case the shape is only replaced by `rebuildShape`.
    bool copyFromCollider();
    void rebuildShape();
    void place();

    /// What the collider covered on its way from `sweptFrom` to where it is.
    Bounds sweptBounds() const { return bounds.sweptBy(-fromBullet(sweptMotion())); }
    btVector3 sweptMotion() const { return placed.pose.getOrigin() - sweptFrom; }

    Collider& collider;
    const std::uint64_t id;  // ascends in the order of enabling, which orders the notifications

    Makeup makeup;
    LayerMask layersMet = allLayers;
    PlacedShape placed;
    Bounds bounds;
    btVector3 sweptFrom{0, 0, 0};
    bool hasStepped = false;

    BodyProxy* body = nullptr;
    bool needsAttaching = true;                  // is missing from the dynamics world, or may belong to another body
    std::unique_ptr<btCollisionObject> scenery;  // while it is solid and no moving body carries it

    bool meets(const ColliderProxy& other) const { return layersMet & maskOf(other.makeup.layer); }
    btCollisionShape& shape() const { return *shape_; }

private:
    Makeup currentMakeup() const;

    std::uint32_t transformVersion_ = 0;
    Vec3 scale_{1};
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace pellion::physics_backend
