#pragma once

#include "engine/base/math.h"

#include <glm/common.hpp>

namespace pellion {

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    /// The point itself when it is inside.
    Vec3 closestPoint(Vec3 point) const
    {
        return {clamp(point.x, min.x, max.x), clamp(point.y, min.y, max.y), clamp(point.z, min.z, max.z)};
    }

    /// All that this covers on its way along `motion`.
    Bounds sweptBy(Vec3 motion) const { return {min + glm::min(motion, 0.0f), max + glm::max(motion, 0.0f)}; }

    bool contains(Vec3 point) const { return closestPoint(point) == point; }

    bool intersects(const Bounds& other) const
    {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    /// The smallest box along the axes around this one after `transform`.
    Bounds transformed(const Mat4& transform) const
    {
        const Vec3 middle(transform * Vec4(center(), 1));
        Vec3 reach(0);
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(Vec3(transform[axis])) * (size()[axis] / 2);
        return {middle - reach, middle + reach};
    }
};

}  // namespace pellion
