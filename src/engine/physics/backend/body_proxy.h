#pragma once

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <optional>

namespace pellion::physics_backend {

/// The simulation's copy of one running body. Forces, drag and limits are applied here, once per step, so the
/// dynamics world only resolves contacts and moves things, and may do that in several parts.
class BodyProxy {
public:
    BodyProxy(RigidBody& source, btDynamicsWorld& dynamics) : body(source), dynamics_(dynamics) {}
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy() { leaveDynamics(); }

    void addSolid(ColliderProxy& solid);
    void removeSolid(ColliderProxy& solid);
    /// By its index in the compound shape.
    ColliderProxy& solid(int index) const;

    void beginStep();
    /// After each part of a step: hands the result to the body and its object.
    void copyResult();

    /// Shows the body `seconds` further along its way, until `withdrawPreview`.
    void showPreview(float seconds);
    /// Keeps a position or rotation that the game has set meanwhile.
    void withdrawPreview();

    RigidBody& body;
    bool wasKinematic = false;
    std::vector<ColliderProxy*> solids;  // empty while kinematic: they are scenery then

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    struct Preview {
        Pose actual;
        Pose shown;
    };

    void enterDynamics();
    void leaveDynamics();
    btTransform offsetOf(const ColliderProxy& solid) const;
    void applyForces();
    void applyLimits();

    btDynamicsWorld& dynamics_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> simulated_;
    std::optional<Preview> preview_;
};

}  // namespace pellion::physics_backend
