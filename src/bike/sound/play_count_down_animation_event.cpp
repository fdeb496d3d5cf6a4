/*
 * Passes a countdown animation's events, which arrive as text messages, on to the sound manager.
 */
#include "bike/sound/play_count_down_animation_event.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"

namespace pellion {

void PlayCountDownAnimationEvent::PlayCountDown()
{
    // An earlier fade or mute may have left the listener silent, which would swallow the beeps.
    audio().listenerVolume = 1;
    if (const auto sound = SoundManager::Instance())
        sound->PlayCountDown();
}

void PlayCountDownAnimationEvent::ResetCountDown()
{
    if (const auto sound = SoundManager::Instance())
        sound->ResetCountDown();
}

// Names must match exactly; other messages are ignored.
void PlayCountDownAnimationEvent::onMessage(std::string_view message)
{
    if (message == "PlayCountDown")
        PlayCountDown();
    else if (message == "ResetCountDown")
        ResetCountDown();
}

}  // namespace pellion
