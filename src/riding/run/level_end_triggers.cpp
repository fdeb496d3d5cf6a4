/*
 * Reaches the end of a ride in two ways: the player touching the finish point only raises an
 * event, while enabling the cutscene's object shows the fade image and completes the level
 * directly.
 */
#include "riding/run/level_end_triggers.h"

#include "riding/player_contact.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void FinishPointScript::onTriggerEnter(Collider& other)
{
    if (isPlayer(other))
        OnFinishPointTriggeredEvent.raise(LevelCompletedResult::COMPLETE);
}

void LevelCompleteAfterCutscene::onEnable()
{
    const auto manager = PellionGameManager::instance;
    manager->gameplayUI.levelCompleteFadeImage->show();
    manager->LevelComplete(LevelCompletedResult::COMPLETE);
}

}  // namespace pellion
