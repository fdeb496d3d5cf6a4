/*
 * Builds skin records from property lists. readSkins appends a default-made record for each entry
 * under "Skins", and initWithDic then fills that record in place from the entry's own dictionary.
 */
#include "core/catalogues/skins_model.h"

#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"
#include "engine/storage/number_parsing.h"

namespace pellion {

void SkinsModel::initWithDic(const PropertyDictionary& inputHash)
{
    Name = HashTableDB::getTextForKey(inputHash, "name");
    Key = HashTableDB::getTextForKey(inputHash, "Key");
    // A skin that lists no price keeps the 1000 that the struct starts with.
    if (const PropertyValue* listedPrice = inputHash.find("price")) {
        price = listedPrice->integer();
    }
}

float SkinsModel::parseThisString(std::string_view text)
{
    return parseReal(text);
}

std::vector<SkinsModel> readSkins(const PropertyDictionary& item)
{
    std::vector<SkinsModel> skins;
    if (const PropertyValue* listed = item.find("Skins")) {
        for (const PropertyEntry& entry : listed->dictionary().entries()) {
            skins.emplace_back().initWithDic(entry.value.dictionary());
        }
    }
    return skins;
}

int SkinModelController::getSkinIndex(int skinIndex) const
{
    // The result comes from the text of the key, not from the position passed in. A position
    // outside the list throws in `at`.
    return numberAfterUnderscore(getSkinKey(skinIndex));
}

}  // namespace pellion
