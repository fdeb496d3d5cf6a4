/*
 * Sorts out what one camera has to draw. The constructor fixes the eye and the planes of its view,
 * `add` and `addShadowOf` test each item against them, and `sort` then puts the opaque and blended
 * lists in drawing order. Tests and matrices work relative to the eye.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>

namespace pellion {

Vec3 roundingLoss(const SceneObject& object)
{
    const auto parent = object.parent();
    if (!parent)
        return Vec3(0);
    // With 0 as the fourth component the parent's translation stays out, so the offset keeps its
    // small digits. The difference of two large world positions has lost them. Each level adds its
    // own loss, up to the root.
    const Vec3 offset(parent->worldMatrix() * Vec4(object.localPosition(), 0));
    return roundingLoss(*parent) + offset - (object.position() - parent->position());
}

DrawList::DrawList(const Camera& viewer, std::optional<Mat4> flatten)
    : camera(viewer), eye(viewer.object().position()),
      eyeCorrection(roundingLoss(viewer.mountedOn ? *viewer.mountedOn : viewer.object())),
      right(viewer.object().right()), up(viewer.object().up()), forward(viewer.object().forward()),
      viewProjection(viewer.projection() * glm::mat4_cast(glm::inverse(viewer.object().rotation()))), flatten_(flatten)
{
    // In an orthographic view this stays 0, and nothing is dropped for being small.
    if (viewer.orthographicSize <= 0)
        pixelAngle_ = viewer.fieldOfView * degreesToRadians / float(viewer.area().height);

    // GLM stores columns, so the transpose makes the rows accessible. A point is in view while
    // each clip coordinate lies between -w and w, which gives two planes per axis, positive on the
    // inside.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool DrawList::sees(const Bounds& bounds) const
{
    const Vec4 center(bounds.center() - eye, 1);
    const Vec3 half = bounds.size() / 2.0f;
    if (glm::length(bounds.size()) < pixelAngle_ * glm::length(Vec3(center)))
        return false;
    // The second term is how far the box reaches toward the plane. A box is dropped only when it
    // lies wholly behind one plane, so one near a corner may pass though it is out of view.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

void DrawList::add(DrawItem item)
{
    const Material& material = *item.material;
    const bool isBlended = material.blend != Material::Blend::Opaque;
    if (item.mesh->indices.empty() || (isBlended && item.tint.a * material.color().a <= 0))
        return;
    if (!camera.replacedProperty.empty() && !material.has(camera.replacedProperty))
        return;

    const Bounds bounds = item.mesh->bounds().transformed(item.transform);
    // A backdrop skips the view test, and its distance puts it behind the other opaque items.
    if (material.shader == Shader::Backdrop)
        item.distance = std::numeric_limits<float>::max();
    else if (sees(bounds))
        item.distance = glm::distance(bounds.center(), eye);
    else
        return;
    (isBlended ? blended : opaque).push_back(item);
}

void DrawList::addShadowOf(DrawItem item)
{
    if (!flatten_ || item.material->blend != Material::Blend::Opaque || !camera.replacedProperty.empty())
        return;
    // The shadow is tested where it falls, as it may be in view when its object is not.
    item.transform = *flatten_ * item.transform;
    if (sees(item.mesh->bounds().transformed(item.transform)))
        shadows.push_back(item);
}

void DrawList::sort()
{
    // Near before far spares hidden pixels, but every change of shader or texture is dear too. So distance only counts
    // in doublings, and within one a material's draws stay together.
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) {
        // Distances up to 1 m give 0, from there to 3 m 1, and to 7 m 2. Adding 1 keeps a distance
        // of 0 from having no logarithm.
        return std::tuple(std::ilogb(item.distance + 1), std::string_view(item.material->name()), item.distance);
    });
    // The material's order comes first, and distance decides only between equals.
    std::ranges::stable_sort(blended, {},
                             [](const DrawItem& item) { return std::pair(item.material->order, -item.distance); });
}

}  // namespace pellion
