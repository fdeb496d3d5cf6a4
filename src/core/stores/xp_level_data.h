#pragma once

#include <vector>

namespace pellion {

class Fields;

/// The XP that highway rides earn, and its level.
struct XPLevelData {
    bool isXpUpdgraded = false;
    int currentXPLevel = 1;
    std::vector<float> totalXPLevels;  // rising; level L ends at totalXPLevels[L], and [0] is never read
    float CurrentXPValue = 0;

    /// Adds the XP and gives the level of the new total, or -1 when that lies in level 1 or past the last
    /// threshold. Storing the level is up to the caller.
    int GetXPLevelIfUpgraded(float newXPValue);

    int GetMaximumXpLevel() const { return static_cast<int>(totalXPLevels.size()); }
    bool isMaxLevelReaced() const { return currentXPLevel == GetMaximumXpLevel(); }

    /// The total at which the current level ends; at the maximum, the level itself.
    float GetNextXPLevel() const;

    void fields(Fields& field);
};

}  // namespace pellion
