#pragma once

#include <string_view>

namespace pellion {

std::string_view buildVersion();

/// True in the `dev` preset, which shows the developer tools.
bool isDevelopmentBuild();

}  // namespace pellion
