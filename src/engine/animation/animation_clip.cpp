/*
 * Takes a named clip out of a model file, and throws a Fault when the model has none of that name.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/fault.h"
#include "engine/render/model.h"

namespace pellion {

AnimationClip AnimationClip::once(std::string_view model, std::string_view name)
{
    const ModelPtr file = Model::load(model);
    const KeyframeClip* clip = file->clip(name);
    if (!clip)
        throw Fault("the model " + std::string(model) + " has no clip " + std::string(name));
    // The clip pointer shares ownership of the model, which therefore lives as long as the clip is
    // in use.
    return {.length = clip->length, .keyframes = {file, clip}};
}

AnimationClip AnimationClip::looping(std::string_view model, std::string_view name)
{
    AnimationClip clip = once(model, name);
    clip.loops = true;
    return clip;
}

}  // namespace pellion
