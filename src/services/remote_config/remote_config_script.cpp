/*
 * Parses a text of level numbers into the shared list, so that "3 x 5" gives 3 and 5.
 */
#include "services/remote_config/remote_config_script.h"

#include "engine/base/number_text.h"

#include <sstream>

namespace pellion {

void RemoteConfigScript::SetLevelsBasedOnString(std::string newValue)
{
    levelOrderStr = std::move(newValue);
    // Drops any earlier order, and leaves an empty list when no piece is a number.
    levelsOrder.emplace();
    std::istringstream pieces(levelOrderStr);
    for (std::string piece; pieces >> piece;) {
        if (const auto level = parseInt(piece))
            levelsOrder->push_back(*level);
    }
}

}  // namespace pellion
