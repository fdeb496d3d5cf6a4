/*
 * Gives the ride's cameras the colour grading of the level's mood. The selector shows the effect
 * objects that match, and each of those copies its gradings to the cameras when it starts.
 */
#include "riding/looks/mood_grading.h"

#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "riding/looks/mood.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void EffectObject::onStart()
{
    const GameplayUI& hud = PellionGameManager::instance->gameplayUI;
    for (const auto& grading : object().getAll<ColorGrading>()) {
        if (hud.mvCamera)
            hud.mvCamera->object().add<ColorGrading>(grading->grade);
        // One camera may fill both roles and must not be graded twice.
        if (hud.shakyCamera && hud.shakyCamera != hud.mvCamera)
            hud.shakyCamera->object().add<ColorGrading>(grading->grade);
    }
}

void EnableEffectBasedOnSelectedMode::onStart()
{
    for (const auto& effect : effectObjects) {
        if (!effect)
            break;
        if (effect->modeType == currentMood())
            effect->object().show();
    }
}

}  // namespace pellion
