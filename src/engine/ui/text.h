#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/typesetter.h"

#include <string>

namespace pellion::ui {

/// Words in a rectangle. The alpha of `color` also fades the outline, the shadow and coloured spans.
/// A text lets the pointer through.
class Text final : public Graphic {
public:
    std::string text;            // UTF-8, with the tags that parseMarkup reads
    const Font* font = nullptr;  // the standard font when null
    float fontSize = 24;         // units per em
    Vec2 alignment = anchor::centre;
    bool wrap = false;
    bool shrinkToFit = false;
    float lineSpacing = 1.2f;  // ems
    float letterSpacing = 0;   // ems
    Outline outline;           // with the shadow's softness, at most about a sixth of the font size
    Shadow shadow;

    /// The text without its tags.
    const std::string& plainText() const { return styled().plain; }
    const StyledText& styled() const;
    /// The size that the words need; only the offered width matters, and only when wrapping.
    Vec2 contentSize(Vec2 offered) const;
    /// The characters as they stand in a rectangle of the given size.
    const TypesetText& typesetIn(Vec2 area) const;

    void paint(DrawList& list, const Brush& brush, const Box& box) const override;

private:
    /// A result, kept until the text or the settings that it was made with change.
    struct Cache {
        TypeSettings settings;
        TypesetText result;
    };

    const TypesetText& typesetWith(Cache& cache, Vec2 area, bool shrink) const;

    mutable std::string parsedText_;
    mutable StyledText styled_;
    mutable Cache measured_;
    mutable Cache placed_;
};

}  // namespace pellion::ui
