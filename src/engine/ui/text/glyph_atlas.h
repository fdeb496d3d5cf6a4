#pragma once

#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

#include <span>

namespace pellion::ui {

struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// One picture holding every glyph drawn so far, as distances to its outline, so that it serves every text size.
/// A texel reads 0.5 on the outline, 1 at `reach` ems inside it and 0 at `reach` ems outside.
class GlyphAtlas {
public:
    static constexpr int side = 1280;  // texels: room for some 300 glyphs
    static constexpr float texelsPerEm = 64;
    static constexpr float reach = 12 / texelsPerEm;  // ems; also the limit for outlines

    static GlyphAtlas& shared();

    /// Takes an outline in ems. When the atlas is full, the glyph comes out blank.
    GlyphPicture add(std::span<const OutlineEdge> outline);

    const TexturePtr& texture() const { return texture_; }

private:
    GlyphAtlas();

    TexturePtr texture_;
    Pixels cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace pellion::ui
