/*
 * Groups the arena's levels into sections. A section stores only its key and dictionary; its
 * progress is worked out on each call from the levels in game().levelFactory, so those must be
 * registered first, and nothing here needs updating when a level changes. A section is open when
 * at least one level is unlocked, unlocked when its level 0 is, and won when all its levels are.
 */
#include "core/catalogues/section_factory.h"

#include "core/global_game_manager.h"
#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"
#include "engine/storage/number_parsing.h"

#include <algorithm>

namespace pellion {
namespace {

const Vec3 mapCentre{950, 550, 0};

std::vector<LevelModelController*> levelsOf(const std::string& sectionKey)
{
    return game().levelFactory.getAllLevelsForSection(sectionKey);
}

std::string firstUnlockedLevelKey(const std::string& sectionKey, bool won)
{
    // Levels come in key order, which decides the one returned: "3_10" is looked at before "3_2".
    for (const LevelModelController* level : levelsOf(sectionKey)) {
        if (level->getIfUnlocked() && level->getIfWon() == won) {
            return level->getKey();
        }
    }
    return "";
}

}  // namespace

void SectionModel::initWithDic(const PropertyDictionary& inputHash, const std::string& key)
{
    sectionKey = key;
    hashtable = inputHash;
}

Vec3 SectionModelController::getIconPosition() const
{
    std::string_view rest = model.hashtable.at("IconPos").text();
    // The text holds offsets from the map's centre: "100,-50,0" gives 1050, 500, 0.
    Vec3 position = mapCentre;
    for (int axis = 0; axis < 3; ++axis) {
        // After the last comma find returns npos, and substr then takes all that is left.
        const std::string_view part = rest.substr(0, rest.find(','));
        position[axis] += parseReal(part);
        // Drops the part and its comma. The last part has no comma, so the count is capped: for a
        // final "0" it would be 2 with one character left, and remove_prefix must not go past the
        // end.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return position;
}

std::string SectionModelController::getRewardItem() const
{
    return HashTableDB::getOptionalText(model.hashtable, "ItemReward");
}

std::string SectionModelController::getArtThumbName() const
{
    return HashTableDB::getOptionalText(model.hashtable, "ArtThumbName");
}

std::string SectionModelController::getItemKey() const
{
    return HashTableDB::getOptionalText(model.hashtable, "ItemReq");
}

bool SectionModelController::isSectionOpen() const
{
    return std::ranges::any_of(levelsOf(model.sectionKey), &LevelModelController::getIfUnlocked);
}

bool SectionModelController::isSectionWon() const
{
    return SectionFactory::isWon(model.sectionKey);
}

std::string SectionModelController::getUnlockedAndNotWonLevelKeyForSection() const
{
    return firstUnlockedLevelKey(model.sectionKey, false);
}

std::string SectionModelController::getUnlockedAndWonLevelKeyForSection() const
{
    return firstUnlockedLevelKey(model.sectionKey, true);
}

bool SectionModelController::getIfUnlocked() const
{
    return SectionFactory::isUnlocked(model.sectionKey);
}

void SectionFactory::addLevelModelController(const std::string& key, SectionModelController controller)
{
    addToRegistry(allLevelModelControllers, key, std::move(controller));
}

SectionModelController* SectionFactory::getLevelControllerByKey(const std::string& key)
{
    return findInRegistry(allLevelModelControllers, key);
}

bool SectionFactory::isUnlocked(const std::string& sectioNumber)
{
    // Level 0 stands for the whole section. If it is not registered, isLevelUnlocked throws, so
    // the section does not simply read as locked.
    return game().levelFactory.isLevelUnlocked(sectioNumber + "_0");
}

bool SectionFactory::isWon(const std::string& sectionKey)
{
    // all_of holds for an empty range, so a section without levels counts as won, though
    // isSectionOpen gives false for it.
    return std::ranges::all_of(levelsOf(sectionKey), &LevelModelController::getIfWon);
}

std::string SectionFactory::getBossThumbForSection(const std::string& sectionNumber)
{
    const auto levels = levelsOf(sectionNumber);
    // back() on an empty vector is undefined, so a section without levels has to be stopped here.
    if (levels.empty()) {
        throw Fault("Section " + sectionNumber + " has no levels");
    }
    return levels.back()->getHenchManThumbId();
}

int SectionFactory::getSectionNumberFromKey(const std::string& key)
{
    return numberBeforeUnderscore(key);
}

int SectionFactory::getLevelNumberFromKey(const std::string& key)
{
    return numberAfterUnderscore(key);
}

}  // namespace pellion
