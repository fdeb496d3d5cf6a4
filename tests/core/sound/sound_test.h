/*
 * Starts the game's sound manager in a test world and hands the tests its audio sources.
 */
#pragma once

#include "content/managers/sound_manager_setup.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "support/temporary_save_folder.h"
#include "support/world_test.h"

namespace pellion {

/// A world with the game's own sound manager.
class SoundTest : protected TemporarySaveFolder, public WorldTest {
protected:
    SoundManager& startManager()
    {
        build([](SceneObject& root) { addSoundManager(root); });
        return *SoundManager::Instance();
    }

    // The order of these members matters: manager_ builds the scene, and those below it are
    // initialised from one above.
    SoundManager& manager_ = startManager();
    AudioSourceObjects sources_ = manager_.audioSourceObjects;
    AudioSource& music_ = *sources_.bgAudioSource;
    AudioSource& effects_ = *sources_.sfxAudioSource;
};

}  // namespace pellion
