#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Plays the audio source of its object on request.
class PlayAttachedAudioSource final : public Behaviour {
public:
    void PlayAudio();
};

/// Plays any one of its clips on the audio source of its object.
class PlayRandomClipOnAttachedAudioSource final : public Behaviour {
public:
    std::vector<AudioClip> clips;

    void PlayRandomClip();
};

}  // namespace pellion
