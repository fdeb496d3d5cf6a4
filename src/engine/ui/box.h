#pragma once

#include "engine/base/math.h"

namespace pellion::ui {

/// Distances inward from the four edges of a box.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Insets sides(float horizontal, float vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
    Vec2 total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle; +y is up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and height, from the bottom left corner.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Box overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box joined(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box grown(float margin) const { return {min - margin, max + margin}; }
    Box shrunk(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    bool operator==(const Box&) const = default;
};

/// Points of a box as fractions of its size, for anchors, pivots and alignments.
namespace anchor {
inline const Vec2 topLeft{0, 1};
inline const Vec2 top{0.5f, 1};
inline const Vec2 topRight{1, 1};
inline const Vec2 left{0, 0.5f};
inline const Vec2 centre{0.5f, 0.5f};
inline const Vec2 right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0};
inline const Vec2 bottom{0.5f, 0};
inline const Vec2 bottomRight{1, 0};
}  // namespace anchor

/// A move, turn, scale and shear of the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    Affine operator*(const Affine& inner) const { return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)}; }

    /// The factor by which areas grow; negative when mirrored, zero when squashed flat.
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that `apply` takes to the given one. The determinant must not be zero.
    Vec2 undo(Vec2 point) const;
    /// The upright box round the image of a box.
    Box bounds(const Box& box) const;

    static Affine scaleAbout(Vec2 centre, float scale);
    /// Leans to the right by `slant` units for each unit above the height `pivotY`.
    static Affine lean(float slant, float pivotY);
};

}  // namespace pellion::ui
