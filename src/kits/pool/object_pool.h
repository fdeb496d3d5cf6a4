#pragma once

#include "engine/scene/scene_object.h"

namespace pellion {

/// Makes objects from templates as its own children, and hides them for reuse instead of destroying them.
/// Templates are told apart by name.
class ObjectPool final : public Component {
public:
    struct TemplateOptions {
        Template recipe;
        int preloadAmount = 0;  // made, hidden, when the pool is created
        int limitAmount = 0;    // the most that are out at once; 0 for no limit
    };

    /// A template needs no entry here to be spawned.
    std::vector<TemplateOptions> options;

    /// Shows an idle copy, or a new one, at a pose in the world. Empty at the template's limit.
    Ref<SceneObject> spawn(const Template& recipe, Vec3 position, Quat rotation);
    /// At the template's own position and rotation.
    Ref<SceneObject> spawn(const Template& recipe);

    /// Hides the object and takes it back. Does nothing for one that is not out.
    void despawn(Ref<SceneObject> spawned);

    /// From `spawn` until `despawn`, even if somebody hides or shows it meanwhile.
    bool isSpawned(Ref<SceneObject> candidate) const;

private:
    struct Copy {
        Ref<SceneObject> object;
        Vec3 ownPosition;
        Quat ownRotation;
        bool isOut = false;
    };

    void onCreate() override;

    Copy& makeCopy(const Template& recipe);
    Ref<SceneObject> takeCopy(const Template& recipe);
    bool isAtLimit(const Template& recipe) const;

    std::vector<Copy> copies_;
};

}  // namespace pellion
