#pragma once

#include "engine/scene/scene_object.h"

namespace pellion::UtilityExtensions {

/// The `T`s on the object's direct children, in order, without the first one found.
template <class T>
std::vector<Ref<T>> GetComponentsOnlyInChildren(const SceneObject& object)
{
    std::vector<Ref<T>> found;
    for (const auto& child : object.children()) {
        const auto components = child->template getAll<T>();
        found.insert(found.end(), components.begin(), components.end());
    }
    if (!found.empty()) {
        found.erase(found.begin());
    }
    return found;
}

}  // namespace pellion::UtilityExtensions

/// Each replaces one coordinate and keeps the others.
namespace pellion::TransformExtensions {

void SetLocalPositionX(SceneObject& transform, float newX);
void SetLocalPositionZ(SceneObject& transform, float newZ);
void SetPositionZ(SceneObject& transform, float newZ);
void SetLocalEulerY(SceneObject& transform, float newY);

}  // namespace pellion::TransformExtensions

namespace pellion {
class MeshRenderer;
}

/// Each replaces the alpha of a colour and keeps the rest.
namespace pellion::RendererExtensions {

/// For whatever draws a picture in a `color`, in the world or on a canvas.
template <class SpriteRenderer>
void SetSpriteAlpha(SpriteRenderer& renderer, float newAlpha)
{
    renderer.color.a = newAlpha;
}

void SetMaterialAlpha(MeshRenderer& renderer, float newAlpha);

}  // namespace pellion::RendererExtensions
