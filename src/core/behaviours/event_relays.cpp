/*
 * Raises an event when something matches by name: the tag of an entering collider, or the state
 * that an animator enters.
 */
#include "core/behaviours/event_relays.h"

#include "engine/animation/animator.h"

namespace pellion {

void InvokeEventOnTrigger::onTriggerEnter(Collider& other)
{
    if (other.object().tag == triggerTag) {
        eventToInvoke.raise();
    }
}

void InvokeAnimatorEventOnStateExit::onEnable()
{
    // Listens for entering, so `state` names the state arrived at. The Animator must be on this
    // same object.
    whileEnabled(object().get<Animator>()->stateEntered, [this](const std::string& entered) {
        if (entered == state) {
            eventToInvoke.raise();
        }
    });
}

}  // namespace pellion
