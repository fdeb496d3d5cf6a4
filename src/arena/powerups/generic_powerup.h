#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

enum class PowerUpType { shield, life, boost, coins, surprise };

/// A pickup that the player's bike takes by touching it.
class GenericPowerup final : public Behaviour, public ContactListener {
public:
    PowerUpType powerUpType = PowerUpType::shield;
    float powerupDuration = 5;  // seconds; unused
    float powerupValue = 5;     // a shield's seconds, or the number of lives

    Vec3 powerupPosition{0};
    bool isUsed = false;

    Event<> onTaken;

private:
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

}  // namespace pellion
