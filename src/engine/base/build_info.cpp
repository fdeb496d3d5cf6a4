/*
 * Passes on two values that macros fix when the program is compiled.
 */
#include "engine/base/build_info.h"

namespace pellion {

std::string_view buildVersion()
{
    return PELLION_VERSION;
}

bool isDevelopmentBuild()
{
    return PELLION_DEV_TOOLS;
}

}  // namespace pellion
