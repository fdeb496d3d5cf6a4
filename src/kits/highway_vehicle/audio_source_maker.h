#pragma once

#include "engine/audio/audio_source.h"

#include <string>

namespace pellion {

struct AudioSourceRecipe {
    AudioClip clip;
    float minDistance = 0;  // metres; with both at 0 the sound has no place
    float maxDistance = 0;
    float volume = 1;
    bool loop = false;
    bool playAtOnce = false;  // and again whenever its object is shown
    bool removeWhenFinished = false;
};

/// Makes a child object of that name with the source on it.
AudioSource& makeAudioSource(SceneObject& parent, std::string name, const AudioSourceRecipe& recipe);

}  // namespace pellion
