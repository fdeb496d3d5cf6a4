#include "dragrace/flow/game_controller.h"

#include "engine/base/build_info.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace pellion {

void GameController::ShowGameOverPanel()
{
    gameOverPanel->show();
    resultText->text = HasOpponentFinished ? "YOU LOSE!" : "YOU WON!";
}

void GameController::Restart()
{
    scenes().load(scenes().activeName());
}

void GameController::onUpdate()
{
    // A dialog that has frozen the race has its own use for the keys.
    if (Time::scale() == 0)
        return;
    if (input::backPressed())
        world().requestQuit();
    if (isDevelopmentBuild() && input::keyPressed("R"))
        scenes().load("CarSelect");
}

}  // namespace pellion
