/*
 * Builds a child object with an audio source from a recipe, and applies all the settings before
 * the sound starts.
 */
#include "kits/highway_vehicle/audio_source_maker.h"

#include "engine/scene/scene_object.h"

namespace pellion {

AudioSource& makeAudioSource(SceneObject& parent, std::string name, const AudioSourceRecipe& recipe)
{
    SceneObject& holder = parent.addChild(std::move(name));
    auto& source = holder.add<AudioSource>(recipe.clip);
    source.volume = recipe.volume;
    source.loop = recipe.loop;
    source.playOnEnable = recipe.playAtOnce;
    if (recipe.maxDistance > 0) {
        source.spatialBlend = 1;
        source.minDistance = recipe.minDistance;
        source.maxDistance = recipe.maxDistance;
    }

    if (recipe.playAtOnce)
        source.play();
    // The returned source goes with its holder, so a caller must not keep a plain reference to it
    // beyond the clip's length.
    if (recipe.removeWhenFinished)
        holder.destroy(recipe.clip ? recipe.clip.length() : 0);
    return source;
}

}  // namespace pellion
