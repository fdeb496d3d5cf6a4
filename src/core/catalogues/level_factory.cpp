/*
 * Keeps the arena's levels in a registry and tracks their progress. A level's fixed data is read
 * from its dictionary on demand, so initWithDic has to come before the getters. Its progress is
 * two flags, which unlocking and winning set in memory and report to the profile. Plain lookups
 * give null for an unknown key, whereas the factory's calls that read or change progress by key go
 * through registered, which throws.
 */
#include "core/catalogues/level_factory.h"

#include "core/global_game_manager.h"
#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"
#include "engine/storage/number_parsing.h"

namespace pellion {

void LevelModel::initWithDic(const std::string& section, const std::string& level, const PropertyDictionary& inputHash)
{
    hashtable = inputHash;
    sectionNumber = section;
    levelNumber = level;
    // Section "2" and level "5" give "2_5". getLevelBySectionAndLevelNumber rebuilds this form
    // from two numbers, so it finds a level only if that is the key it was registered under.
    levelKey = section + "_" + level;
}

int LevelModelController::getLevelNumber() const
{
    return parseInteger(model.levelNumber);
}

std::string LevelModelController::getLevelName() const
{
    return HashTableDB::getTextForKey(model.hashtable, "levelName");
}

std::string LevelModelController::getLevelDescription() const
{
    return HashTableDB::getTextForKey(model.hashtable, "levelDescription");
}

std::string LevelModelController::getItemKey() const
{
    return HashTableDB::getOptionalText(model.hashtable, "levelItemReq");
}

LevelRewards LevelModelController::GetLevelRewards() const
{
    return {
        .vehicle = text("levelItemReward"),
        .money = getLevelReward(),
        .nitro = number("levelNitroReward"),
        .lives = number("levelLivesReward"),
        .levelToUnlock = text("levelUnlock"),
    };
}

void LevelModelController::unlockThisLevel()
{
    model.isUnlocked = true;
    profile().unlockThisLevel(model.levelKey);
}

void LevelModelController::winThisLevel()
{
    // A win also unlocks the level in memory, so that it does not read as locked afterwards; only
    // the win is reported to the profile here. The level that getLevelToUnlock names is not opened
    // by this call.
    model.isUnlocked = true;
    model.isWon = true;
    profile().setIsLevelWon(model.levelKey);
}

void LevelFactory::addLevelModelController(const std::string& key, LevelModelController controller)
{
    addToRegistry(allLevelModelControllers, key, std::move(controller));
}

LevelModelController* LevelFactory::getLevelControllerByKey(const std::string& key)
{
    return findInRegistry(allLevelModelControllers, key);
}

LevelModelController* LevelFactory::getLevelBySectionAndLevelNumber(int sectionNumber, int levelNumber)
{
    return getLevelControllerByKey(std::to_string(sectionNumber) + "_" + std::to_string(levelNumber));
}

std::vector<LevelModelController*> LevelFactory::getAllLevelsForSection(const std::string& sectionNum)
{
    std::vector<LevelModelController*> levels;
    for (auto& [key, level] : allLevelModelControllers) {
        // Sections are compared as text, so "1" does not match "01". The result keeps the
        // registry's key order, and its pointers lead into the registry: adding levels leaves them
        // valid, Init does not.
        if (level.getSectionNumber() == sectionNum) {
            levels.push_back(&level);
        }
    }
    return levels;
}

LevelModelController& LevelFactory::registered(const std::string& key)
{
    if (LevelModelController* level = getLevelControllerByKey(key)) {
        return *level;
    }
    // This turns an unknown key into a fault, so the callers can use the reference without a null
    // check.
    throw Fault("There is no arena level " + key);
}

void LevelFactory::unlockThisLevel(const std::string& lvlKey)
{
    registered(lvlKey).unlockThisLevel();
}

bool LevelFactory::isLevelUnlocked(const std::string& lvlKey)
{
    return registered(lvlKey).getIfUnlocked();
}

void LevelFactory::setLevelIsWon(const std::string& lvlKey)
{
    registered(lvlKey).winThisLevel();
}

std::string LevelFactory::isThereALevelThatCanBeBought()
{
    const int coins = profile().getCurrentCoins();
    const LevelModelController* found = firstInRegistry(allLevelModelControllers, [coins](const auto& level) {
        // A cost equal to the player's coins counts as affordable. The search only reports a name
        // and unlocks nothing.
        return !level.getIfUnlocked() && level.getLevelCost() <= coins;
    });
    return found ? found->getLevelName() : "";
}

int LevelFactory::GetHighestUnlockedLevel() const
{
    int highest = 0;
    // All levels have to be visited, because keys sort as text and the last unlocked one need not
    // have the largest number. Sections are mixed: with "0_7" and "2_3" unlocked the result is 7.
    // With nothing unlocked it is 0, the same as when only a level 0 is.
    for (const auto& [key, level] : allLevelModelControllers) {
        if (level.getIfUnlocked()) {
            highest = std::max(highest, getLevelNumberFromKey(key));
        }
    }
    return highest;
}

int LevelFactory::getSectionNumberFromKey(const std::string& key)
{
    return numberBeforeUnderscore(key);
}

int LevelFactory::getLevelNumberFromKey(const std::string& key)
{
    return numberAfterUnderscore(key);
}

}  // namespace pellion
