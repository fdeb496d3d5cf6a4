/*
 * Plays the audio source found on the behaviour's own object, either as it is or with a randomly
 * picked clip.
 */
#include "bike/sound/attached_audio.h"

#include "core/sound/sound_manager.h"

namespace pellion {

void PlayAttachedAudioSource::PlayAudio()
{
    if (const auto source = object().get<AudioSource>())
        source->play();
}

void PlayRandomClipOnAttachedAudioSource::PlayRandomClip()
{
    const auto source = object().get<AudioSource>();
    // Swapped in before play, so that the new clip is the one heard.
    source->clip = randomClip(clips);
    source->play();
}

}  // namespace pellion
