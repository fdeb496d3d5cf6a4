#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

#include <functional>
#include <string>

namespace pellion {

class SceneObject;

/// A recipe for a tree of objects. `build` fills an empty root while nothing in it is active yet.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds the tree under `parent` (without one, in the active scene), lets `prepare` adjust it, and activates it:
/// its components are created and enabled before this returns.
SceneObject& instantiate(const Template& recipe, Ref<SceneObject> parent = {},
                         const std::function<void(SceneObject&)>& prepare = {});

/// The same, at a pose in the world.
SceneObject& instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

}  // namespace pellion
