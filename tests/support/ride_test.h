#pragma once

#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "support/game_test.h"

namespace pellion {

/// The real gameplay scene on an empty road, with a blank menu to leave for.
class RideTest : public GameTest {
protected:
    /// The level to ride: change it before `openRide`. It is sunny, one-way and has no missions.
    LevelDetails& level = *(manager().levelDetails = std::make_shared<LevelDetails>());

    RideTest();

    /// To the objective panel.
    void openRide(SelectedMainModeType mode = SelectedMainModeType::ENDLESS);
    /// On until the rider has control.
    void startRide(SelectedMainModeType mode = SelectedMainModeType::ENDLESS);

    static PellionGameManager& run() { return *PellionGameManager::instance; }
    static GameplayUI& hud() { return run().gameplayUI; }
    static MV_PlayerHandler& player() { return *run().player; }
    static bool isGhost();
    static bool isInMenu();

    /// Holds the bike at that speed, in km/h, and puts it at `x`.
    void cruise(float speed, float x = 1.75f);
    /// A standing car, 2 wide and 4 long, whose middle is that far to the right of the bike and ahead of it.
    static SceneObject& parkCar(float right, float ahead, float yaw = 0);
    /// Rides until the car is well behind, or the ride has ended.
    void ridePast(const SceneObject& car);
    void loseEveryLife();
};

}  // namespace pellion
