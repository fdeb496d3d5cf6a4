/*
 * Turns the property data of bike upgrades into models: a group takes a name and an array, and
 * each dictionary in the array becomes one upgrade. Costs stay as text, while stat changes are
 * parsed to floats.
 */
#include "core/catalogues/generic_upgrade_model.h"

#include "core/profile/hash_table_db.h"
#include "engine/storage/number_parsing.h"

namespace pellion {

void GenericUpgradeModel::initWithDic(const PropertyDictionary& inputHash)
{
    upgradeName = HashTableDB::getTextForKey(inputHash, "name");
    upgradeKey = HashTableDB::getTextForKey(inputHash, "uniqueName");
    moneyCost = HashTableDB::getTextForKey(inputHash, "priceMoney");
    goldCost = HashTableDB::getTextForKey(inputHash, "priceGold");
    for (const auto& [stat, change] : inputHash.at("stats").dictionary().entries()) {
        upgradeValues[stat] = GenericUpgradeGroupModel::parseThisString(change.text());
    }
}

void GenericUpgradeGroupModel::initWithDic(const std::string& inName, const PropertyArray& inputHash)
{
    groupName = inName;
    for (const PropertyValue& upgrade : inputHash) {
        // Appends without clearing, so a second call on the same group would keep the earlier
        // upgrades too.
        allUpgradeModels.emplace_back().initWithDic(upgrade.dictionary());
    }
}

float GenericUpgradeGroupModel::parseThisString(std::string_view text)
{
    return parseReal(text);
}

}  // namespace pellion
