/*
 * Watches the time trial's clock each frame and starts or stops a warning of tweens, tinted
 * elements and a looping sound. The player is kept only in a time trial, so in other modes
 * onUpdate returns at once.
 */
#include "riding/hud/time_left_script.h"

#include "core/behaviours/restorers.h"
#include "core/global_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/designer_tween.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void TimeLeftScript::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) {
        const SelectedMainModeType mode = globalProgress().selectedGameMode;
        isTimeTrialMode = mode == SelectedMainModeType::TIMETRIAL;
        if (isTimeTrialMode)
            playerHandler = spawned;
        object().setActive(isTimeTrialMode);
    });
}

void TimeLeftScript::onUpdate()
{
    if (!playerHandler)
        return;
    const float time = playerHandler->GetTime();
    const bool isGameOver = PellionGameManager::instance->isGameOver;

    if (time < warningTime && !isGameOver) {
        // This runs in every frame below the limit, which is why warn starts the sound only if it
        // is silent.
        warn();
    } else if ((time > warningTime && !colorsResetted) || isGameOver) {
        // If extra time lifts the clock from 8 to 12 seconds, the warning ends here and the flag
        // keeps the colours from being reset again in each later frame.
        stopWarning();
        for (const auto& tinted : imageAndTexts)
            tinted->ResetColor();
        colorsResetted = true;
    } else if ((time > warningTime && audioSource->isPlaying()) || playerHandler->GetTimeUP()) {
        stopWarning();
    }
}

void TimeLeftScript::warn()
{
    colorsResetted = false;
    for (const auto& animation : animations)
        animation->play();
    if (!audioSource->isPlaying())
        audioSource->play();
}

void TimeLeftScript::stopWarning()
{
    for (const auto& animation : animations)
        animation->pause();
    audioSource->stop();
}

}  // namespace pellion
