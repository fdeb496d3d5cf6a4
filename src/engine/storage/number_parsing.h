#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string_view>

namespace pellion {

// Both take the whole text, allow a sign and blanks around it, ignore the locale, and throw a DataError otherwise.

int parseInteger(std::string_view text);
float parseReal(std::string_view text);

/// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> parseColor(std::string_view text);

}  // namespace pellion
