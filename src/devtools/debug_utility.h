#pragma once

#include <string_view>

namespace pellion::DebugUtility {

/// Logs in a development build only.
void DebugLog(std::string_view str);

}  // namespace pellion::DebugUtility
