#pragma once

#include "engine/ui/box.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace pellion::ui {

/// Where a character's picture lies in the glyph atlas, and where to draw it.
struct GlyphPicture {
    Box box;  // ems from the pen on the baseline, the atlas's margin included; empty for a blank
    Box uv;   // `uv.min` belongs to `box.min`
};

/// A typeface. Its measures are in ems: multiply them by the text size.
class Font {
public:
    /// The font in a file: an absolute path, or one under the system's font folders ("play/Play-Bold.ttf").
    /// Fonts are loaded once and kept. Throws a Fault when the file is missing or is no font.
    static const Font* named(const std::string& file);
    /// Used by texts that name no font, and for characters that their font lacks.
    static const Font* standard();

    explicit Font(const std::string& path);
    ~Font();

    float capHeight() const { return capHeight_; }
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;
    /// Draws the character into the glyph atlas the first time that it is asked for.
    const GlyphPicture& picture(char32_t character) const;

private:
    struct Face;

    bool borrows(char32_t character) const;

    std::unique_ptr<Face> face_;
    float capHeight_ = 0.7f;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<char32_t, GlyphPicture> pictures_;
};

}  // namespace pellion::ui
