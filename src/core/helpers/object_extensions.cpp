/*
 * Changes a single part of a position, rotation or colour by reading the whole value and writing
 * it back with that part replaced.
 */
#include "core/helpers/object_extensions.h"

#include "engine/render/mesh_renderer.h"

namespace pellion::TransformExtensions {

void SetLocalPositionX(SceneObject& transform, float newX)
{
    const Vec3 old = transform.localPosition();
    transform.setLocalPosition({newX, old.y, old.z});
}

void SetLocalPositionZ(SceneObject& transform, float newZ)
{
    const Vec3 old = transform.localPosition();
    transform.setLocalPosition({old.x, old.y, newZ});
}

void SetPositionZ(SceneObject& transform, float newZ)
{
    // Works on the position in the world, whereas the two setters above work relative to the
    // parent.
    const Vec3 old = transform.position();
    transform.setPosition({old.x, old.y, newZ});
}

void SetLocalEulerY(SceneObject& transform, float newY)
{
    const Vec3 old = transform.localEuler();
    transform.setLocalEuler({old.x, newY, old.z});
}

}  // namespace pellion::TransformExtensions

namespace pellion::RendererExtensions {

void SetMaterialAlpha(MeshRenderer& renderer, float newAlpha)
{
    Material& material = renderer.ownMaterial();
    // The new colour is made from the material's present one, so a tint set earlier survives a
    // fade.
    material.setColor(property::color, material.color().withAlpha(newAlpha));
}

}  // namespace pellion::RendererExtensions
