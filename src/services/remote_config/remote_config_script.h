#pragma once

#include "engine/scene/behaviour.h"

#include <optional>

namespace pellion {

/// The values that could be set from afar.
class RemoteConfigScript final : public Behaviour {
public:
    static inline std::string levelOrderStr = "3 5 1 4 2 6 7 8 9 10";
    static inline std::optional<std::vector<int>> levelsOrder;  // nothing until a text has been parsed
    static inline bool applyChanges = true;

    /// Reads career level numbers separated by blanks, skipping any piece that is no number.
    static void SetLevelsBasedOnString(std::string newValue);
    static void SetDefaultData() { SetLevelsBasedOnString(levelOrderStr); }
};

}  // namespace pellion
