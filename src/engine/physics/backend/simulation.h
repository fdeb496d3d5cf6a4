#pragma once

#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/backend/contact_reporter.h"
#include "engine/scene/system.h"

#include <array>
#include <unordered_map>

namespace pellion::physics_backend {

/// Keeps a dynamics world in step with the running bodies and colliders. Triggers never enter that world: it misses
/// thin ones at speed, so `ContactReporter` sweeps for them instead.
class Simulation final : public System {
public:
    Simulation();
    ~Simulation() override;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);

    /// In the order of enabling. Each is as old as its last `refresh`.
    const std::vector<std::unique_ptr<ColliderProxy>>& colliders() const { return colliders_; }
    /// Each step does this for every collider.
    void refresh(ColliderProxy& proxy);
    /// The same, but only if the object has moved since: a query asks this of each candidate, and comparing all of
    /// its fields every time was most of a query's cost. So a changed field shows in queries from the next step.
    void refreshIfMoved(ColliderProxy& proxy)
    {
        if (proxy.hasMoved())
            update(proxy);
    }

    LayerMask layersMetBy(int layer) const { return layersMet_.at(layer); }
    void setLayersMeet(int first, int second, bool meet);

private:
    /// Pairs up only what shares a layer in the matrix and has something to move.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void run(Phase phase) override;
    void update(ColliderProxy& proxy);
    void step();
    void prepareColliders();
    void moveBodies();
    float timeToFirstImpact(float duration) const;

    BodyProxy* bodyAbove(const SceneObject& object) const;
    void attach(ColliderProxy& proxy);
    void detach(ColliderProxy& proxy);
    void detachAllUnder(const SceneObject& object);

    /// The stock pools take 4 MB, for thousands of touching pairs. A pool that runs out goes on from the heap.
    static btDefaultCollisionConstructionInfo smallPools()
    {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 128;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return pools;
    }

    btDefaultCollisionConfiguration configuration_{smallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    PairFilter pairFilter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::array<LayerMask, layerCount> layersMet_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::unordered_map<const SceneObject*, BodyProxy*> bodiesByObject_;
    std::uint64_t collidersEnabled_ = 0;
    ContactReporter reporter_;
};

Simulation& simulation();

}  // namespace pellion::physics_backend
