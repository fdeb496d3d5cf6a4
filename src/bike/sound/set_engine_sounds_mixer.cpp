/*
 * Routes a bike's ungrouped audio sources, children included, to the engine mixer group when the
 * rig reports that it is unparented.
 */
#include "bike/sound/set_engine_sounds_mixer.h"

#include "bike/rig/bike_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_mixer.h"

namespace pellion {

void SetEngineSoundsMixer::onEnable()
{
    whileEnabled(BikeController::OnUnparented, [this] { routeSources(); });
}

void SetEngineSoundsMixer::routeSources()
{
    const auto sound = SoundManager::Instance();
    if (!sound)
        return;
    for (const auto& source : object().getAllInChildren<AudioSource>()) {
        // A source that has a group keeps both it and its spatial blend, so a repeated event
        // leaves the sources routed earlier alone.
        if (source->group)
            continue;
        source->group = &sound->audioSourceObjects.sfxGroup->group(SoundManager::bikeEngineGroup);
        source->spatialBlend = 0;
    }
}

}  // namespace pellion
