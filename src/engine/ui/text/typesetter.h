#pragma once

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace pellion::ui {

struct TypeSettings {
    const Font* font = nullptr;
    float size = 24;           // units per em
    float lineSpacing = 1.2f;  // ems from baseline to baseline
    float letterSpacing = 0;   // ems added between characters
    Vec2 area{0};              // the room to align, wrap and shrink in
    Vec2 alignment = anchor::centre;
    bool wrap = false;
    bool shrinkToFit = false;

    bool operator==(const TypeSettings&) const = default;
};

struct PlacedCharacter {
    StyledCharacter style;
    Vec2 pen{0};  // on the baseline, from the area's bottom left corner
    float advance = 0;
};

struct TypesetText {
    std::vector<PlacedCharacter> characters;
    float size = 0;  // units per em, after any shrinking
    Vec2 extent{0};  // the widest line, and the height of all lines
};

/// Breaks a text into lines and places its characters. Capitals are centred on their line, so that a centred label
/// looks centred whatever its font.
TypesetText typeset(const StyledText& text, const TypeSettings& settings);

}  // namespace pellion::ui
