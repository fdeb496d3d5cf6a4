#pragma once

#include "engine/storage/property_list.h"

#include <map>

namespace pellion {

/// One upgrade of an arena bike.
struct GenericUpgradeModel {
    std::string upgradeName;
    std::string upgradeKey;
    std::string moneyCost;
    std::string goldCost;
    std::map<std::string, float> upgradeValues;  // the change of each stat, by its name

    void initWithDic(const PropertyDictionary& inputHash);
};

struct GenericUpgradeGroupModel {
    std::string groupName;
    std::vector<GenericUpgradeModel> allUpgradeModels;

    void initWithDic(const std::string& inName, const PropertyArray& inputHash);

    /// A stat's change: "+12", "-3.5" or "12".
    static float parseThisString(std::string_view text);
};

}  // namespace pellion
