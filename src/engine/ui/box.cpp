/*
 * Inverts, bounds and builds transforms of the plane.
 */
#include "engine/ui/box.h"

namespace pellion::ui {

Vec2 Affine::undo(Vec2 point) const
{
    const Vec2 offset = point - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant();
}

Box Affine::bounds(const Box& box) const
{
    const Vec2 half = box.size() * 0.5f;
    // A box of 4 by 2 turned by 90 degrees reaches (1, 2) from its centre, so its bounds are 2 by
    // 4.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 centre = apply(box.centre());
    return {centre - reach, centre + reach};
}

Affine Affine::scaleAbout(Vec2 centre, float scale)
{
    // `centre` stays put, as centre * scale + centre * (1 - scale) = centre.
    return {{scale, 0}, {0, scale}, centre * (1 - scale)};
}

Affine Affine::lean(float slant, float pivotY)
{
    return {{1, 0}, {slant, 1}, {-slant * pivotY, 0}};
}

}  // namespace pellion::ui
