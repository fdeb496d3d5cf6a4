#pragma once

#include "engine/base/math.h"

namespace pellion {

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }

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
