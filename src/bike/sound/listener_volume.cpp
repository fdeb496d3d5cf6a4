/*
 * Fades, sets or mutes the one listener volume that these behaviours share, so the last of them to
 * write it decides how loud the game is.
 */
#include "bike/sound/listener_volume.h"

#include "engine/audio/audio.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_play_handler.h"

namespace pellion {

void FadeListenerVolumeToZero::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerDied, [this] { start(FadeRoutine()); });
}

Routine FadeListenerVolumeToZero::FadeRoutine()
{
    constexpr float quietEnough = 0.01f;
    // Each frame closes a share of the gap, 2 × 0.02 = 4% at a step of 0.02 s. Zero would not be
    // reached that way, so this threshold ends the loop.
    while (audio().listenerVolume > quietEnough) {
        audio().listenerVolume = lerp(audio().listenerVolume, 0.0f, fadeTime * Time::step);
        co_await nextFrame();
    }
}

void FadeListenerVolumeToZero::ResetVolume()
{
    // A fade still running would pull the volume down again.
    stopAllRoutines();
    audio().listenerVolume = 1;
}

void SetListenerVolumeWhenShown::onEnable()
{
    audio().listenerVolume = volumeToSet;
}

void MuteAndPauseWhileShown::setMuted(bool muted)
{
    if (const auto handler = MV_GamePlayHandler::Instance())
        handler->SetPaused(muted);
    // Written last, so that it stands whatever SetPaused did to the volume.
    audio().listenerVolume = muted ? 0 : 1;
}

}  // namespace pellion
