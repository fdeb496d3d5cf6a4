#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace pellion {

namespace physics_backend {
class BodyProxy;
}

/// Which of the world's axes a body may not move along, or turn about.
struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const FrozenAxes&) const = default;
};

/// Lets the simulation move its object, whose origin is the centre of mass. The colliders on the object and below it
/// are its shape. Setting the object's pose teleports the body and keeps its velocity. Any field may change at any
/// time.
class RigidBody final : public Component {
public:
    float mass = 1;  // kg
    /// Moved by the game alone. It pushes other bodies and sets off triggers, but scenery does not stop it or report
    /// it.
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;                // share of the velocity lost per second
    float angularDrag = 0.05f;     // likewise
    float maxAngularVelocity = 7;  // rad/s
    FrozenAxes frozenPosition;
    FrozenAxes frozenRotation;

    Vec3 velocity{0};         // m/s; a physics step sets it to zero while the body is kinematic
    Vec3 angularVelocity{0};  // rad/s about the world's axes; likewise

    // All of these are along the world's axes and act in the next physics step.

    void addAcceleration(Vec3 acceleration);  // m/s², whatever the mass
    void addImpulse(Vec3 impulse) { pendingVelocity_ += impulse / mass; }
    void addTorqueImpulse(Vec3 impulse) { pendingTorqueImpulse_ += impulse; }

private:
    friend class physics_backend::BodyProxy;

    void onEnable() override;
    void onDisable() override;

    Vec3 pendingVelocity_{0};
    Vec3 pendingTorqueImpulse_{0};
};

}  // namespace pellion
