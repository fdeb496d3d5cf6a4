/*
 * Builds object trees from recipes. The root is held back while build and prepare fill it, so no
 * component becomes active before the tree is complete.
 */
#include "engine/scene/template.h"

#include "engine/base/fault.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace pellion {

SceneObject& instantiate(const Template& recipe, Ref<SceneObject> parent,
                         const std::function<void(SceneObject&)>& prepare)
{
    if (!recipe)
        throw Fault("an empty template was used");

    SceneObject& root = parent ? parent->addChild(recipe.name) : createObject(recipe.name);
    root.origin_ = std::make_unique<Template>(recipe);
    root.setHeldBack(true);
    try {
        recipe.build(root);
        if (prepare)
            prepare(root);
    } catch (...) {
        // The half-built tree stays held back until the world removes it.
        root.destroy();
        throw;
    }
    root.setHeldBack(false);
    return root;
}

SceneObject& instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<SceneObject> parent)
{
    return instantiate(recipe, parent, [&](SceneObject& root) {
        // Runs after build and before activation, so components start out at this pose.
        root.setPosition(position);
        root.setRotation(rotation);
    });
}

}  // namespace pellion
