/*
 * Keeps running cameras in the render system's list and does their picture geometry. `area` gives
 * the pixels, `aspect` follows from it, and `reachAt` builds on that for both the projection and
 * the conversion of world points, so these agree with each other.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace pellion {

Ref<Camera> Camera::main()
{
    Camera* first = nullptr;
    for (Camera* camera : renderSystem().cameras) {
        // The tag wins at once, whatever the depth. Otherwise the lowest depth wins, and on a tie
        // the camera enabled first.
        if (camera->object().tag == "MainCamera")
            return camera;
        if (!camera->target && (!first || camera->depth < first->depth))
            first = camera;
    }
    return first;
}

void Camera::onEnable()
{
    renderSystem().cameras.push_back(this);
}

void Camera::onDisable()
{
    std::erase(renderSystem().cameras, this);
}

gpu::Area Camera::area() const
{
    const Vec2 size = target ? target->size() : screenSize();
    const Vec2 corner(viewport.x, viewport.y);
    // Both edges are rounded, rather than a corner and a size, so viewports that share an edge
    // leave no gap or overlap. The minimum of one pixel keeps `aspect` from dividing by zero.
    const Pixels low = glm::round(glm::clamp(corner, 0.0f, 1.0f) * size);
    const Pixels high = glm::round(glm::clamp(corner + Vec2(viewport.width, viewport.height), 0.0f, 1.0f) * size);
    return {low.x, low.y, std::max(high.x - low.x, 1), std::max(high.y - low.y, 1)};
}

float Camera::aspect() const
{
    const gpu::Area pixels = area();
    return float(pixels.width) / float(pixels.height);
}

Vec2 Camera::reachAt(float distance) const
{
    // At 90 degrees and 10 m this is 10 m upward, and 20 m sideways if the aspect is 2.
    const float upward =
        orthographicSize > 0 ? orthographicSize : distance * std::tan(fieldOfView * degreesToRadians / 2);
    return {upward * aspect(), upward};
}

Mat4 Camera::projection() const
{
    const Vec2 reach = reachAt(nearPlane);
    if (orthographicSize > 0)
        return glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, nearPlane, farPlane);
    return glm::frustumLH_NO(-reach.x, reach.x, -reach.y, reach.y, nearPlane, farPlane);
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
    // A point level with the camera would divide by zero in perspective.
    const float distance = local.z == 0 ? 1e-6f : local.z;
    return {Vec2(local) / reachAt(distance) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    const gpu::Area pixels = area();
    return Vec3(pixels.x, pixels.y, 0) + worldToViewport(point) * Vec3(pixels.width, pixels.height, 1);
}

}  // namespace pellion
