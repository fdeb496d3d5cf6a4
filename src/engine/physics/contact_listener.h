#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace pellion {

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  // away from the other collider, toward the listener's
};

/// Two solid colliders that have just met, as they were before either gave way.
struct Contact {
    Collider& own;
    Collider& other;                   // `other.owner()` is the object of its body
    Vec3 relativeVelocity;             // the other's velocity less the listener's, m/s
    std::vector<ContactPoint> points;  // at least one
};

/// Derive from this beside `Behaviour` to hear of the colliders on the same object, and on a body's object, of all
/// the body's colliders. Running behaviours on both sides are told after the physics step, always in the same order.
///
/// A collision needs a body that is not kinematic on one side; a trigger needs any body on one side, and also reports
/// other triggers. A collider that is hidden, disabled or destroyed leaves a trigger without a word.
class ContactListener {
public:
    virtual void onCollision(const Contact& /*contact*/) {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// In every physics step of the overlap, the first included.
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace pellion
