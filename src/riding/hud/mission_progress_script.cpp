/*
 * Waits for the player to spawn, then takes the sliders and checkpoints from the run manager,
 * places the marks once, and moves the progress slider from the player's z each frame.
 */
#include "riding/hud/mission_progress_script.h"

#include "core/global_game_manager.h"
#include "engine/ui/controls/slider.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void MissionProgressScript::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) { Initialize(spawned); });
}

void MissionProgressScript::Initialize(MV_PlayerHandler& player)
{
    const auto manager = PellionGameManager::instance;
    progressSlider = manager->gameplayUI.missionProgressSlider;
    checkPointSlider = manager->gameplayUI.checkPointSliderToInstantitate;
    checkPointTransformsList = manager->stageDataClass.checkPointTransformsList;
    playerTransform = player.object();
    progressSlider->maxValue = game().levelDetails->finishPointDistance;

    const SceneObject& model = checkPointSlider->object();
    for (const auto& checkpoint : checkPointTransformsList) {
        const auto mark = instantiate(model.origin(), model.parent()).get<ui::Slider>();
        mark->maxValue = progressSlider->maxValue;
        // Slider values are z positions measured against the finish distance: a checkpoint at z
        // 150 of 600 is marked a quarter of the way along.
        mark->setValue(checkpoint->position().z);
        mark->object().show();
    }
}

void MissionProgressScript::onUpdate()
{
    // The references are empty until the spawn. Once the maximum is reached the bar stays full,
    // even if the player moves back.
    if (progressSlider && playerTransform && progressSlider->value() < progressSlider->maxValue)
        progressSlider->setValue(playerTransform->position().z);
}

}  // namespace pellion
