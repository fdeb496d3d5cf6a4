// What every source sounds now: "object: clip", with "loop", "muted" (by itself or its group) and "held" (by the
// listener's pause) after it when they apply, and last its gain before distance and one-shots' own volumes. A source
// that plays only one-shots shows its own clip all the same.
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "playtest/reading.h"

#include <fmt/format.h>

namespace pellion {
namespace {

void readSounds(Fields& field)
{
    std::vector<std::string> playing;
    for (const auto& source : findComponents<AudioSource>()) {
        if (!source->isPlaying())
            continue;
        std::string line = source->object().name + ": " + source->clip.name();
        if (source->loop)
            line += " loop";
        const MixerGroup& route = source->group ? *source->group : audio().mixer.ungrouped;
        if (source->mute || route.mute)
            line += " muted";
        if (audio().listenerPaused && !source->ignoreListenerPause)
            line += " held";
        float gain = clamp01(source->volume) * route.volume;
        if (!source->ignoreListenerVolume)
            gain *= clamp01(audio().listenerVolume);
        line += fmt::format(" {:.2f}", gain);
        playing.push_back(line);
    }
    std::ranges::sort(playing);
    float listenerVolume = audio().listenerVolume;
    bool listenerPaused = audio().listenerPaused;
    field("playing", playing);
    field("listenerVolume", listenerVolume);
    field("listenerPaused", listenerPaused);
}

const Reading sounds("sounds", readSounds);

}  // namespace
}  // namespace pellion
