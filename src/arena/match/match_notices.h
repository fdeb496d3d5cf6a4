#pragma once

#include <string>
#include <string_view>

namespace pellion {

/// Shows "Player" or "Enemy" and then `deed` on a message panel, for two seconds.
void showSideNotice(std::string_view panel, bool isPlayer, std::string_view deed);

}  // namespace pellion
