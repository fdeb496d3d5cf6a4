#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

// The bike that is told of the touch decides whether it counts.

/// Sends "triggeredFlag" to whatever enters the flag.
class KestoFlagScript final : public Behaviour, public ContactListener {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Sends "triggeredGoal" to whatever enters the goal.
class KestoGoalScript final : public Behaviour, public ContactListener {
private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace pellion
