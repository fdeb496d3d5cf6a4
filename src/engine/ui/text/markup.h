#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellion::ui {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool struck = false;
    bool underlined = false;
    int link = -1;  // index into StyledText::links
};

struct Link {
    std::string target;
    std::string label;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<Link> links;
    std::string plain;  // UTF-8, without the tags
};

/// Reads UTF-8 with the tags <color=#RRGGBB[AA]> (or a plain name such as red), <s>, <u> and <link=TARGET>.
/// A tag that is never closed lasts to the end; anything else in angle brackets is ordinary text.
StyledText parseMarkup(std::string_view markup);

}  // namespace pellion::ui
