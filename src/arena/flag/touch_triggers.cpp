/*
 * Passes each touch on as a named message to the object that owns the entering collider, and keeps
 * no state of its own.
 */
#include "arena/flag/touch_triggers.h"

#include "engine/physics/collider.h"

namespace pellion {

void KestoFlagScript::onTriggerEnter(Collider& other)
{
    other.owner().sendMessage("triggeredFlag");
}

void KestoGoalScript::onTriggerEnter(Collider& other)
{
    other.owner().sendMessage("triggeredGoal");
}

}  // namespace pellion
