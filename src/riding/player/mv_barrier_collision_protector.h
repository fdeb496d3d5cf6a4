#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// On the trigger along a side barrier: pushes the player's bike back toward the road.
class MV_BarrierCollisionProtector final : public Behaviour, public ContactListener {
public:
    enum class CollisionSide { Left, Right };

    CollisionSide collisionSide = CollisionSide::Left;
    float push = 50;  // m/s²

    Ref<RigidBody> playerRigid;

private:
    void onTriggerStay(Collider& other) override;
};

}  // namespace pellion
