/*
 * Adds up ride XP and finds the level it reaches in a rising list of thresholds.
 */
#include "core/stores/xp_level_data.h"

#include "engine/storage/fields.h"

#include <algorithm>

namespace pellion {

int XPLevelData::GetXPLevelIfUpgraded(float newXPValue)
{
    CurrentXPValue += newXPValue;
    // With thresholds 0, 100, 250, 450, a total of 120 gives level 2 and 250 gives 3, while 80 and
    // 450 give -1.
    for (int i = 1; i + 1 < GetMaximumXpLevel(); ++i) {
        if (totalXPLevels[i] <= CurrentXPValue && CurrentXPValue < totalXPLevels[i + 1]) {
            return i + 1;
        }
    }
    return -1;
}

float XPLevelData::GetNextXPLevel() const
{
    // The maximum level equals the list's size, so reading a threshold there would be out of
    // range.
    return isMaxLevelReaced() ? static_cast<float>(currentXPLevel) : totalXPLevels.at(currentXPLevel);
}

void XPLevelData::fields(Fields& field)
{
    field("isXpUpdgraded", isXpUpdgraded);
    field("currentXPLevel", currentXPLevel);
    field("totalXPLevels", totalXPLevels);
    field("CurrentXPValue", CurrentXPValue);
    field.require(currentXPLevel >= 1 && currentXPLevel <= std::max(GetMaximumXpLevel(), 1), "currentXPLevel",
                  "has no threshold");
}

}  // namespace pellion
