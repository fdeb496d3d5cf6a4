#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"
#include "riding/player_contact.h"

namespace pellion {

/// Tells whoever the scene has wired to it that the player has entered or left a stretch of road.
class CrossSectionTriggerScript final : public Behaviour, public ContactListener {
public:
    Event<> eventToInvokeOnTriggerEnter;
    Event<> eventToInvokeOnTriggerExit;

private:
    void onTriggerEnter(Collider& other) override
    {
        if (isPlayer(other))
            eventToInvokeOnTriggerEnter.raise();
    }

    void onTriggerExit(Collider& other) override
    {
        if (isPlayer(other))
            eventToInvokeOnTriggerExit.raise();
    }
};

}  // namespace pellion
