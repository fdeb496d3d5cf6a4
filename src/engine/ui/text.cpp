/*
 * Turns marked-up text into characters and paints them in up to three coats. styled() parses the
 * text, typesetWith() sets it for given settings, and paint() draws shadow, outline and letters
 * from back to front. Measuring and placing have separate caches, so that alternating between them
 * does not typeset again each time.
 */
#include "engine/ui/text.h"

#include "engine/ui/paint/draw_list.h"
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace pellion::ui {

namespace {

constexpr float edgePixels = 1.4f;      // the width over which a letter's edge is smoothed
constexpr float ruleWidth = 0.08f;      // ems, for underlines and strike-throughs
constexpr float underlineDrop = 0.14f;  // ems below the baseline

/// One coat of a text: its shadow, its outline or the letters themselves.
struct Coat {
    Color color;
    // A span's own colour then replaces the coat's.
    bool takesSpanColors = false;
    float swell = 0;     // units
    float softness = 0;  // units
};

void paintCoat(DrawList& list, const Brush& brush, const TypesetText& text, const Font& font, float slant,
               const Coat& coat)
{
    // The atlas knows nothing of the distances beyond its reach.
    const float reach = GlyphAtlas::reach * text.size;
    const float softness = std::min(std::max(coat.softness, edgePixels * brush.unitsPerPixel()), 1.8f * reach);
    // Keeps swell plus half the softness within 0.95 of the reach. With reach 4, softness 2 and a
    // wanted swell of 5, the swell becomes 2.8 and the unused margin 0.2.
    const float swell = std::min(coat.swell, 0.95f * reach - softness / 2);
    const float unusedMargin = reach - swell - softness / 2;

    for (const PlacedCharacter& character : text.characters) {
        const Color color = coat.takesSpanColors ? character.style.color.value_or(coat.color) : coat.color;
        // The slant pivots at half the height of the capitals, so a letter leans about its middle.
        const Brush leaning = brush.moved(character.pen).leaning(slant, font.capHeight() * text.size / 2);

        const GlyphPicture& glyph = font.picture(character.style.code);
        Ink ink{
            .shading = Shading::Glyph, .area = {glyph.box.min * text.size, glyph.box.max * text.size}, .color = color};
        ink.texture = GlyphAtlas::shared().texture().get();
        ink.uv = glyph.uv;
        // The atlas's range spans the reach on both sides of the outline: a swell of 2 with reach
        // 4 is 0.25.
        ink.rimWidth = swell / (2 * reach);
        ink.softness = softness / (2 * reach);
        // Only the piece shrinks; the area stays whole, because the texture coordinates belong to
        // it.
        list.add(leaning, ink, ink.area.grown(-unusedMargin));

        if (character.style.struck || character.style.underlined) {
            const float height = (character.style.struck ? font.capHeight() * 0.45f : -underlineDrop) * text.size;
            // At least one pixel thick before the swell is added to both sides.
            const float half = std::max(ruleWidth * text.size, brush.unitsPerPixel()) / 2 + swell;
            const Box rule{{0, height - half}, {character.advance, height + half}};
            list.add(leaning, {.area = rule, .color = color}, rule);
        }
    }
}

}  // namespace

const StyledText& Text::styled() const
{
    if (parsedText_ != text) {
        parsedText_ = text;
        styled_ = parseMarkup(text);
        // The caches compare settings, not words, so a new text must empty them here.
        measured_ = {};
        placed_ = {};
    }
    return styled_;
}

const TypesetText& Text::typesetWith(Cache& cache, Vec2 area, bool shrink) const
{
    // Comes before the comparison, since it may clear the very cache that is compared.
    const StyledText& words = styled();
    const TypeSettings settings{
        font ? font : Font::standard(), fontSize, lineSpacing, letterSpacing, area, alignment, wrap, shrink};
    if (cache.settings != settings) {
        cache = {settings, typeset(words, settings)};
    }
    return cache.result;
}

Vec2 Text::contentSize(Vec2 offered) const
{
    // Without wrapping the offered width is left out, so a change of it keeps the cached result.
    return typesetWith(measured_, {wrap ? offered.x : 0, 0}, false).extent;
}

const TypesetText& Text::typesetIn(Vec2 area) const
{
    return typesetWith(placed_, area, shrinkToFit);
}

void Text::paint(DrawList& list, const Brush& inherited, const Box& box) const
{
    const TypesetText& words = typesetIn(box.size());
    // Read after typesetIn(), which has just put the chosen font into these settings.
    const Font& face = *placed_.settings.font;
    const Brush brush = inherited.moved(box.min).faded(color.a);
    const float swell = outline.color.a > 0 ? outline.width : 0;

    if (shadow.color.a > 0) {
        paintCoat(list, brush.moved(shadow.offset), words, face, slant,
                  {shadow.color, false, swell, 2 * shadow.softness});
    }
    if (swell > 0) {
        paintCoat(list, brush, words, face, slant, {outline.color, false, swell});
    }
    // The brush is already faded by the text's alpha. Using it again here would turn 0.5 into
    // 0.25.
    paintCoat(list, brush, words, face, slant, {color.withAlpha(1), true});
}

}  // namespace pellion::ui
