/*
 * Creates the data managers and steps frames until the saved game is loaded; a relaunch destroys
 * them first and goes through the same loading again.
 */
#include "support/game_test.h"

#include "content/managers/data_managers.h"
#include "core/profile/global_data_handler.h"

namespace pellion {

LevelDetails& GameTest::selectLevel(CurrentStageype environment, int index)
{
    progress().selectedEnvironment = environment;
    progress().currentLevel = index;
    manager().levelDetails = manager().levelData.GetLevelDetailsByID(index);
    return *manager().levelDetails;
}

void GameTest::relaunch()
{
    manager().object().destroy();
    findComponent<GlobalDataHandler>()->object().destroy();  // its `Instance` is empty after a quit
    // The old managers have to be gone before the folder is reopened and new ones are built.
    stepFrames();
    folder_.reopen();
    launch();
}

void GameTest::launch()
{
    build(addDataManagers).destroy();  // the managers have left it
    stepFrames();
    const RoutineHandle load = manager().start(manager().loadAllGameData());
    // Ends when the data is ready or the load routine has finished, whichever is first.
    while (load && !GlobalDataHandler::Instance()->isReady) {
        stepFrames();
    }
}

}  // namespace pellion
