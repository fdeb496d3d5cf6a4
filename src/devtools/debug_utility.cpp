/*
 * Tests the build kind at run time on each call, so the caller's string is made even when nothing
 * is logged.
 */
#include "devtools/debug_utility.h"

#include "engine/base/build_info.h"
#include "engine/base/log.h"

namespace pellion::DebugUtility {

void DebugLog(std::string_view str)
{
    if (isDevelopmentBuild()) {
        logInfo("Testing :{}", str);
    }
}

}  // namespace pellion::DebugUtility
