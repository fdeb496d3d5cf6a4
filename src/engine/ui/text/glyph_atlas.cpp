/*
 * Draws glyph outlines into one shared texture as distances, so that text of different sizes can
 * use the same texels. `add` measures an outline, reserves a rectangle at `cursor_`, fills it row
 * by row from `signedDistances` and returns where it lies. Rectangles are packed left to right on
 * shelves, and room once taken is not given back.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace pellion::ui {

namespace {

/// Measures the outline from the middle of each texel in a row, whose first lies at `start`. Positive inside.
std::vector<float> signedDistances(std::span<const OutlineEdge> outline, Vec2 start, int texels)
{
    constexpr float reach = GlyphAtlas::reach;
    // The first texel whose middle is at or beyond `x`: 0.1 em after `start` gives 6.4, so texel
    // 7. The answer can equal `texels`, which is why `crossings` has one entry more than the row.
    const auto firstTexelFrom = [&](float x) {
        return std::clamp(int(std::ceil((x - start.x) * GlyphAtlas::texelsPerEm)), 0, texels);
    };

    // Starting from `reach` caps each distance, which keeps the value written by `add` between 0
    // and 255.
    std::vector<float> nearest(texels, reach * reach);  // squared until the end
    std::vector<int> crossings(texels + 1);             // how the winding changes on coming to each texel
    for (const OutlineEdge& edge : outline) {
        const Box within = Box{glm::min(edge.from, edge.to), glm::max(edge.from, edge.to)}.grown(reach);
        if (start.y < within.min.y || start.y > within.max.y) {
            continue;
        }
        const Vec2 along = edge.to - edge.from;
        const float lengthSquared = glm::dot(along, along);
        for (int x = firstTexelFrom(within.min.x), end = firstTexelFrom(within.max.x); x < end; ++x) {
            const Vec2 offset = start + Vec2(x / GlyphAtlas::texelsPerEm, 0) - edge.from;
            const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) / lengthSquared, 0.0f, 1.0f);
            nearest[x] = std::min(nearest[x], glm::dot(gap, gap));
        }
        // Counting an end on the row as below it makes an outline that passes through a corner
        // there cross once, not twice. Level edges fail the test, so `along.y` is not zero in the
        // division.
        if ((edge.from.y <= start.y) != (edge.to.y <= start.y)) {
            crossings[firstTexelFrom(edge.from.x + along.x * (start.y - edge.from.y) / along.y)] +=
                along.y > 0 ? 1 : -1;
        }
    }

    int winding = 0;
    for (int x = 0; x < texels; ++x) {
        // A running sum: an outer contour brings it to 1, and a hole drawn the other way round
        // brings it back to 0.
        winding += crossings[x];
        nearest[x] = winding != 0 ? std::sqrt(nearest[x]) : -std::sqrt(nearest[x]);
    }
    return nearest;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(Texture::fromImage(pellion::Image({side, side}, 1)))
{
    texture_->mipmapped = false;
}

GlyphAtlas& GlyphAtlas::shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphPicture GlyphAtlas::add(std::span<const OutlineEdge> outline)
{
    if (outline.empty()) {
        return {};
    }
    Box ink{outline.front().from, outline.front().from};
    for (const OutlineEdge& edge : outline) {
        ink = ink.joined({edge.to, edge.to});
    }
    const Box padded = ink.grown(reach);
    // Snapping outwards to whole texels keeps box and texels in step: -0.1 to 0.7 em is -6.4 to
    // 44.8 texels, widened to -7 to 45, a width of 52.
    const Vec2 corner = glm::floor(padded.min * texelsPerEm);
    const Pixels size(glm::ceil(padded.max * texelsPerEm) - corner);

    // A glyph that would pass the right edge starts a new shelf, beyond the tallest glyph of the
    // old one.
    if (cursor_.x + size.x > side) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (size.x > side || cursor_.y + size.y > side) {
        logWarning("The glyph atlas is full; a character stays blank");
        return {};
    }
    pellion::Image& texels = texture_->edit();
    for (int y = 0; y < size.y; ++y) {
        const std::vector<float> row = signedDistances(outline, (corner + Vec2(0, y) + 0.5f) / texelsPerEm, size.x);
        for (int x = 0; x < size.x; ++x) {
            *texels.at(cursor_.x + x, cursor_.y + y) = std::lround(127.5f * (1 + row[x] / reach));
        }
    }

    // Must be made before `cursor_` moves on, as `uv` is taken from it.
    const GlyphPicture picture{{corner / texelsPerEm, (corner + Vec2(size)) / texelsPerEm},
                               {Vec2(cursor_) / float{side}, Vec2(cursor_ + size) / float{side}}};
    shelfHeight_ = std::max(shelfHeight_, size.y);
    cursor_.x += size.x;
    return picture;
}

}  // namespace pellion::ui
