/*
 * Copies an object's colour gradings to the ride's cameras at the start, and shows the listed
 * effects that match the current mood.
 */
#include "bike/looks/mood_grading.h"

#include "bike/looks/mood.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void EffectObject::onStart()
{
    const GameplayUI& hud = PellionGameManager::instance->gameplayUI;
    // Each grading goes to each camera present, so two gradings and both cameras add four
    // components.
    for (const auto& grading : object().getAll<ColorGrading>()) {
        for (const auto& camera : {hud.mvCamera, hud.shakyCamera}) {
            if (camera)
                camera->object().add<ColorGrading>(grading->grade);
        }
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
