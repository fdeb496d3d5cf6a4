#pragma once

#include "arena/loading/arena_resources.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class ChaseCamera;
class KestoPlayerScript;

/// Makes the player's bike as it is equipped, and lends it nitro from the store.
class PlayerSpawnManager final : public Behaviour {
public:
    static inline Ref<PlayerSpawnManager> instance;

    ArenaResources resources;
    Ref<ChaseCamera> chaseCamera;

    Ref<KestoPlayerScript> player;

    /// The arena must be loaded. The bike stands kinematic until the match releases it.
    void spawnThePlayer();
    void setCameraInititalPosition();

    /// Moves stored nitro onto the bike until its reserve is full.
    void fillNitro();
    /// Moves the reserve back into the store, so a second call adds nothing. Leaving the scene or the game does it too.
    void refundNitro();

private:
    void onCreate() override { instance = this; }
    void onDisable() override { refundNitro(); }
    void onApplicationQuit() override { refundNitro(); }
};

}  // namespace pellion
