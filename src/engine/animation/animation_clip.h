#pragma once

#include "engine/render/keyframes.h"

#include <functional>
#include <memory>

namespace pellion {

class SceneObject;

/// What an `Animator` plays: keyframes from a model file, a function of time, or both.
struct AnimationClip {
    struct Marker {
        float time;  // seconds
        std::function<void()> action;
    };

    float length = 0;  // seconds
    bool loops = false;

    /// Their nodes are found by name under the animator's object.
    std::shared_ptr<const KeyframeClip> keyframes;
    /// For a clip written in code. It is given the animator's object, and takes no part in fades.
    std::function<void(SceneObject& root, float time)> pose;
    /// Called as playback passes them, but not while scrubbing.
    std::vector<Marker> markers;

    static AnimationClip once(std::string_view model, std::string_view name);
    static AnimationClip looping(std::string_view model, std::string_view name);
};

}  // namespace pellion
