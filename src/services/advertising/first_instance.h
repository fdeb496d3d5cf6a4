#pragma once

#include "engine/scene/scene_manager.h"

// The rule by which the advertising wrapper and handler stay single: the first one lives through every scene.
namespace pellion {

/// Fills an empty `instance` from the loaded scenes, for callers that come before its creation.
template <class T>
Ref<T> findFirstInstance(Ref<T>& instance)
{
    if (!instance && (instance = findComponent<T>()))
        instance->object().keepAcrossScenes();
    return instance;
}

/// Makes `candidate` the instance, or destroys its object when there is another.
template <class T>
void claimFirstInstance(Ref<T>& instance, T& candidate)
{
    if (instance && instance.get() != &candidate) {
        candidate.object().destroy();
        return;
    }
    instance = candidate;
    candidate.object().keepAcrossScenes();
}

}  // namespace pellion
