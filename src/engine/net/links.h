#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pellion {

/// Opens a web address in the player's browser. An empty one opens nothing; any but http and https is refused.
void openLink(const std::string& address);

/// Lets a test or a play-through take the browser's place; an empty function gives it back.
void setLinkOpener(std::function<void(const std::string& address)> opener);

/// The text with all but letters, digits and "-._~" written as %XX, to go inside an address.
std::string escapeForLink(std::string_view text);

}  // namespace pellion
