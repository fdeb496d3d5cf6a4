/*
 * Keeps the enabled listeners in order of enabling, as raw pointers that onDisable() must remove.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace pellion {

void AudioListener::onEnable()
{
    audio().listeners_.push_back(this);
}

void AudioListener::onDisable()
{
    std::erase(audio().listeners_, this);
}

}  // namespace pellion
