#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Gives the player who passes it more time.
class CheckPointScript final : public Behaviour, public ContactListener {
public:
    static constexpr float timeBonus = 30;  // seconds

    void CheckPointTriggered();

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace pellion
