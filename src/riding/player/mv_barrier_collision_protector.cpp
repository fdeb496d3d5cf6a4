/*
 * While the player stays in the trigger, accelerates the bike away from the barrier's side and
 * cancels its sideways speed and its spin about y and z.
 */
#include "riding/player/mv_barrier_collision_protector.h"

#include "engine/physics/rigid_body.h"
#include "riding/player_contact.h"

namespace pellion {

void MV_BarrierCollisionProtector::onTriggerStay(Collider& other)
{
    if (!isPlayer(other))
        return;
    if (!playerRigid)
        playerRigid = other.body();

    playerRigid->addAcceleration(worldRight * (collisionSide == CollisionSide::Right ? -push : push));
    playerRigid->velocity.x = 0;
    playerRigid->angularVelocity = {playerRigid->angularVelocity.x, 0, 0};
}

}  // namespace pellion
