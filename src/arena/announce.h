#pragma once

#include "core/sound/sound_manager.h"

namespace pellion {

/// Has the announcer say a line, if there is a sound manager.
inline void announce(AudioClipName line)
{
    if (const auto sound = SoundManager::Instance())
        sound->playSound(line);
}

}  // namespace pellion
