#pragma once

#include "engine/base/color.h"
#include "engine/ui/box.h"

#include <span>
#include <vector>

namespace pellion {
class Texture;
}

namespace pellion::ui {

/// What a graphic inherits from its place in the tree.
struct Brush {
    Affine toScreen;
    Box clip;  // pixels
    Color tint{1, 1, 1, 1};

    float unitsPerPixel() const;
    Brush leaning(float slant, float pivotY) const;
    Brush moved(Vec2 offset) const;
    Brush faded(float opacity) const;
};

/// Each is a shader of its own: a software renderer pays for every branch of one that could do everything.
enum class Shading { Flat, Picture, Shape, ShapedPicture, Glyph };

/// How the points of a plane are coloured.
struct Ink {
    Shading shading = Shading::Flat;
    Box area{};  // the shape, and the span of the gradient
    Color color{1, 1, 1, 1};
    Color endColor = color;
    bool horizontalGradient = false;

    Texture* texture = nullptr;
    Box pictureArea = area;  // where `uv` lies
    Box uv{{0, 1}, {1, 0}};

    Color rimColor{0, 0, 0, 0};
    float radius = 0;
    float rimWidth = 0;  // inward for a shape, in units; outward for a glyph, in the atlas's own measure
    float softness = 0;  // the width of the edge, likewise
};

/// The points p with dot(p, normal) >= offset.
struct HalfPlane {
    Vec2 normal{0};
    float offset = 0;
};

/// Gathers the interface's triangles into few batches, already clipped. Needs no GL context.
class DrawList {
public:
    struct Vertex {
        Vec4 place;  // pixel, texture coordinate
        Vec4 color;  // multiplied by its alpha, as is the rim's
        Vec4 rim;
        Vec4 shape;  // point from the shape's centre, half of its size
        Vec3 edge;   // radius, rim width, softness
    };

    struct Batch {
        Shading shading = Shading::Flat;
        Texture* texture = nullptr;
        std::vector<Vertex> vertices{};
        std::vector<Box> footprints{};  // pixels
    };

    /// Colours the part of `piece` that lies within all the `cuts`.
    void add(const Brush& brush, const Ink& ink, const Box& piece, std::span<const HalfPlane> cuts = {});

    const std::vector<Batch>& batches() const { return batches_; }

private:
    Batch& batchFor(const Ink& ink, const Box& footprint);
    void cut(const HalfPlane& plane);

    std::vector<Batch> batches_;
    std::vector<Vec2> polygon_;
    std::vector<Vec2> scratch_;
};

}  // namespace pellion::ui
