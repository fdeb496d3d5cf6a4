#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

// Behaviours to put on an object for a while, to see in the log what happens to it.
namespace pellion {

/// Logs from a delayed call and from a routine every two seconds, to show that both follow the time scale.
class Timescalecheck final : public Behaviour {
    void onStart() override;
    Routine keepLogging();
};

/// Logs its first frame.
class Test final : public Behaviour {
    void onStart() override;
};

class PrintNameOfOtherObjectOnCollision final : public Behaviour, public ContactListener {
    void onCollision(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
};

class PrintNameOnEnable final : public Behaviour {
    void onEnable() override;
};

}  // namespace pellion
