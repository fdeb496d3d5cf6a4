/*
 * Raises the shared pickup event when the player enters this pickup's trigger.
 */
#include "riding/pickups/road_pickup.h"

#include "riding/player_contact.h"

namespace pellion {

void RoadPickup::onTriggerEnter(Collider& other)
{
    if (isPlayer(other))
        OnPickupTriggerEvent.raise(*this);
}

}  // namespace pellion
