#pragma once

#include "core/global_game_manager.h"
#include "support/temporary_save_folder.h"
#include "support/world_test.h"

namespace pellion {

/// Opens the save folder before the world is made, and closes it after the world is gone.
struct WithSaveFolder {
    TemporarySaveFolder folder_;
};

/// A world in which a new player's game has been loaded: the data managers, the shipped tables and an empty
/// temporary save folder.
class GameTest : protected WithSaveFolder, public WorldTest {
protected:
    GameTest() { launch(); }

    static GlobalGameManager& manager() { return game(); }
    static GameStateController& gameState() { return manager().gameStateController; }
    static GlobalGameDataAsset& progress() { return manager().globalGameData; }

    /// Chooses a career level, as the level screen does.
    static LevelDetails& selectLevel(CurrentStageype environment, int index);

    /// Replaces the data managers with new ones that load what is on the disk now, as after a killed game.
    /// Call `manager().SaveData()` first for an orderly exit.
    void relaunch();

private:
    void launch();
};

}  // namespace pellion
