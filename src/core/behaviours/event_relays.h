#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

// Behaviours that raise an event which a scene's builder has wired: `relay.eventToInvoke.add(owner, action)`.

namespace pellion {

class CallEventOnEnable final : public Behaviour {
public:
    Event<> eventToInvoke;

private:
    void onEnable() override { eventToInvoke.raise(); }
};

class CallEventOnDisable final : public Behaviour {
public:
    Event<> eventToInvoke;

private:
    void onDisable() override { eventToInvoke.raise(); }
};

/// When something with the tag enters a trigger on its object.
class InvokeEventOnTrigger final : public Behaviour, public ContactListener {
public:
    std::string triggerTag = "Player";
    Event<> eventToInvoke;

private:
    void onTriggerEnter(Collider& other) override;
};

/// When the animator on its object enters the state: on entering, whatever the name says.
class InvokeAnimatorEventOnStateExit final : public Behaviour {
public:
    std::string state;
    Event<> eventToInvoke;

private:
    void onEnable() override;
};

}  // namespace pellion
