/*
 * Turns pieces of ink into triangles, batched by shading and texture. DrawList::add drops what
 * can't be seen, cuts the piece to its half-planes and to the clip box, and lets batchFor choose
 * the batch. polygon_ and scratch_ are working buffers shared by add and cut, so their contents
 * mean nothing once add returns.
 */
#include "engine/ui/paint/draw_list.h"

#include <algorithm>
#include <cmath>

namespace pellion::ui {

namespace {

// Half a step of an 8-bit channel; a fainter alpha would round to nothing.
constexpr float faintest = 0.5f / 255;

Vec4 premultiplied(const Color& color, const Color& tint)
{
    const Color tinted = color * tint;
    return Vec4(tinted.rgb(), 1) * clamp01(tinted.a);
}

DrawList::Vertex vertexAt(const Brush& brush, const Ink& ink, Vec2 point)
{
    const Vec2 inArea = (point - ink.area.min) / ink.area.size();
    // Heights count upwards, so the blend is 0 at the top edge and 1 at the bottom.
    const float blend = ink.horizontalGradient ? inArea.x : 1 - inArea.y;
    return {
        Vec4(brush.toScreen.apply(point), ink.uv.at((point - ink.pictureArea.min) / ink.pictureArea.size())),
        glm::mix(premultiplied(ink.color, brush.tint), premultiplied(ink.endColor, brush.tint), blend),
        premultiplied(ink.rimColor, brush.tint),
        Vec4(point - ink.area.centre(), ink.area.size() * 0.5f),
        {ink.radius, ink.rimWidth, ink.softness},
    };
}

}  // namespace

float Brush::unitsPerPixel() const
{
    // The determinant is the scale of areas, so its root is that of lengths: a scale of 2 gives 4,
    // and half a unit per pixel. A mirrored transform makes it negative, hence the abs.
    return 1 / std::sqrt(std::abs(toScreen.determinant()));
}

Brush Brush::leaning(float slant, float pivotY) const
{
    // The lean is applied before toScreen, in the brush's own units, whereas the clip stays in
    // pixels.
    return {toScreen * Affine::lean(slant, pivotY), clip, tint};
}

Brush Brush::moved(Vec2 offset) const
{
    return {toScreen * Affine{.origin = offset}, clip, tint};
}

Brush Brush::faded(float opacity) const
{
    return {toScreen, clip, tint.withAlpha(tint.a * opacity)};
}

void DrawList::add(const Brush& brush, const Ink& ink, const Box& piece, std::span<const HalfPlane> cuts)
{
    const Box bounds = brush.toScreen.bounds(piece);
    const Box footprint = bounds.overlap(brush.clip);
    if (piece.empty() || footprint.empty() ||
        std::max({ink.color.a, ink.endColor.a, ink.rimColor.a}) * brush.tint.a < faintest) {
        return;
    }

    polygon_ = {piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}};
    for (const HalfPlane& plane : cuts) {
        cut(plane);
    }
    if (footprint != bounds) {
        const Affine& toScreen = brush.toScreen;
        for (int axis = 0; axis < 2; ++axis) {
            // Carries the clip's edges into the brush's units, which also suits a rotated brush.
            // With a scale of 2, an origin of 100 and a clip starting at 120, the normal is (2, 0)
            // and the offset 20, so x >= 10 is kept.
            const Vec2 normal(toScreen.xAxis[axis], toScreen.yAxis[axis]);
            cut({normal, brush.clip.min[axis] - toScreen.origin[axis]});
            cut({-normal, toScreen.origin[axis] - brush.clip.max[axis]});
        }
    }
    // Checked before batchFor, so that a piece cut away entirely leaves no empty batch or
    // footprint.
    if (polygon_.size() < 3) {
        return;
    }

    Batch& batch = batchFor(ink, footprint);
    batch.footprints.push_back(footprint);
    const Vertex first = vertexAt(brush, ink, polygon_[0]);
    Vertex previous = vertexAt(brush, ink, polygon_[1]);
    // A fan from the first corner is enough, as a rectangle cut by half-planes stays convex; 5
    // corners make 3 triangles.
    for (size_t i = 2; i < polygon_.size(); ++i) {
        const Vertex next = vertexAt(brush, ink, polygon_[i]);
        batch.vertices.insert(batch.vertices.end(), {first, previous, next});
        previous = next;
    }
}

DrawList::Batch& DrawList::batchFor(const Ink& ink, const Box& footprint)
{
    // A piece may be drawn earlier than its turn, as long as it touches nothing that it overtakes.
    const auto touches = [&footprint](const Box& other) { return !footprint.overlap(other).empty(); };
    for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
        Batch& batch = *it;
        // Asked before the overlap test, because within its own batch a piece keeps its turn
        // whatever it touches.
        if (batch.shading == ink.shading && batch.texture == ink.texture) {
            return batch;
        }
        if (std::ranges::any_of(batch.footprints, touches)) {
            break;
        }
    }
    return batches_.emplace_back(Batch{ink.shading, ink.texture});
}

void DrawList::cut(const HalfPlane& plane)
{
    scratch_.clear();
    for (size_t i = 0; i < polygon_.size(); ++i) {
        const Vec2 from = polygon_[i];
        const Vec2 to = polygon_[(i + 1) % polygon_.size()];
        const float fromDepth = glm::dot(from, plane.normal) - plane.offset;
        const float toDepth = glm::dot(to, plane.normal) - plane.offset;
        // A corner right on the edge is kept here, and its zero depth stops the test below from
        // adding it twice.
        if (fromDepth >= 0) {
            scratch_.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 put the crossing 3 / 4 of the way along.
            scratch_.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
        }
    }
    polygon_.swap(scratch_);
}

}  // namespace pellion::ui
