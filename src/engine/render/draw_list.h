#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <array>

namespace pellion {

class Camera;
class SceneObject;

/// One draw call. What it points at must last until the camera has drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    std::size_t section = 0;
    const Material* material = nullptr;
    Mat4 transform{1};
    Color tint;
    int layer = 0;
    Vec3 correction{0};  // its object's `roundingLoss`, for what is seen from close by
    float distance = 0;  // filled in by the list
};

/// What rounding took from the object's position in the world. After 100 km that is up to a centimetre: enough to
/// tear a cockpit apart, unless it is given back once the eye's position has been subtracted.
Vec3 roundingLoss(const SceneObject& object);

/// Gathers what one camera can see.
class DrawList {
public:
    const Camera& camera;
    const Vec3 eye;
    const Vec3 eyeCorrection;
    const Vec3 right;
    const Vec3 up;
    const Vec3 forward;

    /// For positions relative to the eye.
    const Mat4 viewProjection;

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> shadows;
    std::vector<DrawItem> blended;

    /// `flatten` lays a shape on the ground as the sun's shadow; without it there are none.
    DrawList(const Camera& viewer, std::optional<Mat4> flatten);

    /// Leaves out what is empty, clear, out of view or smaller than a pixel.
    void add(DrawItem item);
    void addShadowOf(DrawItem item);

    /// Opaque surfaces from near to far, which spares hidden pixels; blended ones from far to near.
    void sort();

private:
    bool sees(const Bounds& bounds) const;

    std::array<Vec4, 6> planes_;
    float pixelAngle_ = 0;  // radians
    std::optional<Mat4> flatten_;
};

}  // namespace pellion
