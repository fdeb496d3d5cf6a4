#pragma once

#include "arena/ai/kesto_ai_manager.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "support/game_test.h"

namespace pellion {

/// An arena with the match's rules but no screens, no portals, no power-ups and no end.
class PlayfieldTest : public GameTest {
protected:
    /// Loads the arena and spawns the bike, which stands in a corner where no path leads.
    void open(const std::string& arenaKey = "0");

    /// A rider that has had its first check, has its trail and is ready.
    KestoAiVehicle& addRider();
    /// Puts the player's bike onto the trail behind a rider.
    void rideIntoTrailOf(const KestoAiVehicle& rider);
    /// Puts a block of nobody's into the rider's body.
    void kill(KestoAiVehicle& rider);
    /// False when the time ran out first.
    bool stepUntil(float seconds, const std::function<bool()>& condition);

    static KestoGameManager& match() { return *KestoGameManager::instance; }
    static KestoFlagManager& flags() { return *KestoFlagManager::instance; }
    static KestoAiManager& roster() { return *KestoAiManager::instance; }
    static PlayerSpawnManager& spawner() { return *PlayerSpawnManager::instance; }
    static KestoPlayerScript& player() { return *spawner().player; }

    Ref<SceneObject> scene_;
};

}  // namespace pellion
