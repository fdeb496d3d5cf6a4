#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace pellion::ui {

namespace {

/// Positive inside the outline.
float signedDistance(std::span<const OutlineEdge> outline, Vec2 point)
{
    float nearestSquared = GlyphAtlas::reach * GlyphAtlas::reach;
    int winding = 0;
    for (const OutlineEdge& edge : outline) {
        const Vec2 along = edge.to - edge.from;
        const Vec2 offset = point - edge.from;
        const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));

        const bool spansRow = (edge.from.y <= point.y) != (edge.to.y <= point.y);
        if (spansRow && offset.x < along.x * offset.y / along.y) {
            winding += along.y > 0 ? 1 : -1;
        }
    }
    return winding != 0 ? std::sqrt(nearestSquared) : -std::sqrt(nearestSquared);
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
    const Vec2 corner = glm::floor(padded.min * texelsPerEm);
    const Pixels size(glm::ceil(padded.max * texelsPerEm) - corner);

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
        for (int x = 0; x < size.x; ++x) {
            const float distance = signedDistance(outline, (corner + Vec2(x, y) + 0.5f) / texelsPerEm);
            *texels.at(cursor_.x + x, cursor_.y + y) = std::lround(127.5f * (1 + distance / reach));
        }
    }

    const GlyphPicture picture{{corner / texelsPerEm, (corner + Vec2(size)) / texelsPerEm},
                               {Vec2(cursor_) / float{side}, Vec2(cursor_ + size) / float{side}}};
    shelfHeight_ = std::max(shelfHeight_, size.y);
    cursor_.x += size.x;
    return picture;
}

}  // namespace pellion::ui
