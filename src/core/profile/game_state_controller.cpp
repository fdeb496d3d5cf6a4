/*
 * Keeps the player's progress in one table of texts: counters, selected and equipped items,
 * purchases and unlocked levels. Changes go into the table first and mostly end in
 * `saveGameState`, which writes the whole table and remembers a failure for `retryFailedSave`.
 * Some getters also add a missing default to the table, which reaches the file only with the next
 * save. Experience levels are not stored as such but worked out from the xp counter and a separate
 * list of thresholds.
 */
#include "core/profile/game_state_controller.h"

#include "core/profile/global_data_handler.h"
#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"

#include <algorithm>
#include <limits>

namespace pellion {
namespace {

constexpr int startingXp = 2;
constexpr std::string_view freeSkinKey = "Skin_0";

PropertyDictionary& dictionaryIn(PropertyDictionary& parent, std::string_view key)
{
    // A missing entry is created, so even a caller that only reads leaves an empty dictionary
    // behind. The result refers into `parent`, not to a copy.
    PropertyValue* existing = parent.find(key);
    return (existing ? *existing : parent.set(key, PropertyDictionary{})).dictionary();
}

/// The load would refuse a file with a malformed key, so none may get into the table.
void checkItemKey(const std::string& key)
{
    if (numberAfterUnderscore(key) < 0) {
        throw Fault("The key " + key + " has a negative number");
    }
}

}  // namespace

// Thresholds are appended in the order of the entries and not sorted, while `getCurrentXPLevel`
// needs them ascending. A model that is filled already must be emptied first, as `Init` does.
void XpModel::initWithDic(const PropertyDictionary& inputHash)
{
    for (const PropertyEntry& entry : inputHash.entries()) {
        xpLevel.push_back(entry.value.integerOfText());
    }
}

void GameStateController::Init()
{
    stateModel = {};
    xpModel = {};
}

void GameStateController::assignStateModel(PropertyDictionary inputHash)
{
    stateModel.gameStateTable = std::move(inputHash);
    // A failed save concerned the table that has just been replaced, so there is nothing left to
    // retry.
    saveFailed_ = false;
    HashTableDB::getValueForKey(stateModel.gameStateTable, "isBought");  // logs its absence
}

void GameStateController::AssignXpModel(const PropertyDictionary& inputHash)
{
    xpModel.initWithDic(inputHash);
}

int GameStateController::counter(std::string_view key) const
{
    return stateModel.gameStateTable.at(key).integerOfText();
}

int GameStateController::counterOr(std::string_view key, int initial)
{
    // Before the load the default is only returned, not stored.
    if (!isLoaded()) {
        return initial;
    }
    if (!stateModel.gameStateTable.contains(key)) {
        stateModel.gameStateTable.set(key, std::to_string(initial));
    }
    return counter(key);
}

void GameStateController::storeSum(std::string_view key, int current, int addition, int lowest)
{
    // The sum is made in `long long`, so it cannot overflow before it is clamped: with a lowest of
    // 0, 2 and -5 give 0, and a counter at the top of `int` stays there.
    const auto sum = std::clamp<long long>(0LL + current + addition, lowest, std::numeric_limits<int>::max());
    stateModel.gameStateTable.at(key) = std::to_string(sum);
    saveGameState();
}

int GameStateController::getCurrentCoins() const
{
    return counter("gold");
}

void GameStateController::addToCoins(int addition)
{
    // Coins may fall below zero, unlike the other counters, which stop at 0.
    storeSum("gold", getCurrentCoins(), addition, std::numeric_limits<int>::min());
    // Raised after the new sum is stored, so a listener that asks for the coins gets the new
    // number.
    OnCoinsChanged.raise();
}

int GameStateController::getCurrentNitro() const
{
    return counter("fuel");
}

void GameStateController::addToNitro(int nitroToAdd)
{
    storeSum("fuel", getCurrentNitro(), nitroToAdd, 0);
    OnNitroLivesOrXpChanged.raise();
}

int GameStateController::getCurrentLives() const
{
    return counter("lives");
}

void GameStateController::addToCurrentLives(int livesToAdd)
{
    storeSum("lives", getCurrentLives(), livesToAdd, 0);
    OnNitroLivesOrXpChanged.raise();
}

int GameStateController::getCurrentXP()
{
    return counterOr("xp", startingXp);
}

void GameStateController::addToCurrentXP(int XpToAdd)
{
    storeSum("xp", getCurrentXP(), XpToAdd, 0);
    OnNitroLivesOrXpChanged.raise();
    logInfo("show toadd xp {} xp {}", XpToAdd, getCurrentXP());
}

int GameStateController::getCurrentXPLevel()
{
    const int xp = getCurrentXP();
    // The level is the index of the first threshold not yet passed. With thresholds 10, 30 and 60,
    // an xp of 10 is still level 0, 11 is level 1, and 61 is level 3, one past the last index.
    const auto firstNotPassed = std::ranges::find_if(xpModel.xpLevel, [xp](int threshold) { return threshold >= xp; });
    return static_cast<int>(firstNotPassed - xpModel.xpLevel.begin());
}

int GameStateController::getXPLevelMax()
{
    const int last = static_cast<int>(xpModel.xpLevel.size()) - 1;
    // Past the last threshold the last one goes on being used, so 61 xp still gives 60. At least 1
    // comes back, even from an empty list, so it can serve as a divisor.
    return last < 0 ? 1 : std::max(1, xpModel.xpLevel[std::min(getCurrentXPLevel(), last)]);
}

int GameStateController::currentXplevelProgress()
{
    // The bar shows this against the level's upper threshold, so the share of the level is scaled up to that: the
    // bar then runs from empty to full in every level.
    const int level = getCurrentXPLevel();
    const long long start = level > 0 ? xpModel.xpLevel[level - 1] : 0;
    const long long end = getXPLevelMax();
    // With thresholds 10 and 30, an xp of 20 is halfway through level 1: (20 - 10) * 30 / (30 -
    // 10) = 15, half of 30. Past the last threshold, start and end are the same, and the bar is
    // full instead of dividing by zero.
    const long long scaled = end > start ? (getCurrentXP() - start) * end / (end - start) : end;
    return static_cast<int>(std::clamp(scaled, 0LL, end));
}

// Asking also records the level, so a second call with the same xp gives false. A lower level
// counts as a change too. Nothing is saved here.
bool GameStateController::isXpLevelUpgraded()
{
    const int reported = counterOr("XpLevel", 1);
    const int level = getCurrentXPLevel();
    logInfo("{} n {}", reported, level);
    stateModel.gameStateTable.at("XpLevel") = std::to_string(level);
    return level != reported;
}

void GameStateController::select(std::string_view key, const std::string& itemKey)
{
    // A choice made before the load would be lost when `assignStateModel` replaces the table.
    if (!isLoaded()) {
        throw Fault("The game state is not loaded yet");
    }
    // Comes before the table is touched, so a refused key leaves the old choice in place.
    checkItemKey(itemKey);
    stateModel.gameStateTable.set(key, itemKey);
    saveGameState();
}

std::string GameStateController::getCurrentlySelectedLevel() const
{
    return HashTableDB::getOptionalText(stateModel.gameStateTable, "selectedLevel");
}

int GameStateController::getCurrentlySelectedLevelSection() const
{
    return numberBeforeUnderscore(getCurrentlySelectedLevel());
}

int GameStateController::getCurrentlySelectedLevelIndex() const
{
    return numberAfterUnderscore(getCurrentlySelectedLevel());
}

void GameStateController::setSelectedLevel(const std::string& levelKey)
{
    numberBeforeUnderscore(levelKey);  // a fault unless it starts with a section number
    select("selectedLevel", levelKey);
}

std::string GameStateController::getEquippedCarKey() const
{
    return HashTableDB::getOptionalText(stateModel.gameStateTable, "equippedCar");
}

int GameStateController::getEquippedCarIndex() const
{
    return numberAfterUnderscore(getEquippedCarKey());
}

void GameStateController::setEquippedCar(const std::string& carKey)
{
    select("equippedCar", carKey);
}

std::string GameStateController::getEquippedPlayerKey() const
{
    return HashTableDB::getOptionalText(stateModel.gameStateTable, "equippedPlayer");
}

int GameStateController::getEquippedPlayerIndex() const
{
    return numberAfterUnderscore(getEquippedPlayerKey());
}

void GameStateController::setEquippedPlayer(const std::string& playerKey)
{
    select("equippedPlayer", playerKey);
}

void GameStateController::addOnce(PropertyDictionary& keys, const std::string& key)
{
    // Recording a key twice is a fault, not a harmless repeat, so ask first, for instance with
    // `isCarBought`. Cars and players are bought into the same dictionary, so their keys must
    // differ.
    if (keys.contains(key)) {
        throw Fault(key + " is recorded already");
    }
    keys.set(key, "true");
    saveGameState();
}

bool GameStateController::isCarBought(const std::string& carKey)
{
    return stateModel.boughtItemKeys().contains(carKey);
}

bool GameStateController::isPlayerBought(const std::string& playerKey)
{
    return stateModel.boughtItemKeys().contains(playerKey);
}

void GameStateController::buyThisCar(const std::string& carKey)
{
    addOnce(stateModel.boughtItemKeys(), carKey);
}

void GameStateController::buyThisPlayer(const std::string& playerKey)
{
    addOnce(stateModel.boughtItemKeys(), playerKey);
}

void GameStateController::AvailableThisCar(const std::string& carKey)
{
    addOnce(stateModel.availableItemKeys(), carKey);
}

std::string GameStateController::getEquippedSkinsKey(const std::string& PlayerKey)
{
    PropertyDictionary& item = dictionaryIn(stateModel.upgradedItems(), PlayerKey);
    if (!item.contains("equippedSkin")) {
        // The default is the item's own number and skin 0: an item numbered 3 gets "3_0". It is
        // put into the table without a save.
        item.set("equippedSkin", std::to_string(numberAfterUnderscore(PlayerKey)) + "_0");
    }
    return item.at("equippedSkin").text();
}

int GameStateController::getEquippedSkinIndex(const std::string& PlayerKey)
{
    return numberAfterUnderscore(getEquippedSkinsKey(PlayerKey));
}

void GameStateController::setEquippedSkin(const std::string& Key, const std::string& SkinKey)
{
    checkItemKey(SkinKey);
    dictionaryIn(stateModel.upgradedItems(), Key).set("equippedSkin", SkinKey);
    saveGameState();
}

bool GameStateController::isSkinBought(const std::string& PlayerKey, const std::string& SkinKey)
{
    // An item without an entry owns no skin, not even the free one.
    PropertyValue* item = stateModel.upgradedItems().find(PlayerKey);
    if (!item) {
        return false;
    }
    if (const PropertyValue* skins = item->dictionary().find("BoughtSkins")) {
        return skins->dictionary().contains(SkinKey);
    }
    logInfo("{}", SkinKey);
    // Reached only while the item has no list of skins. The free skin then starts that list, so
    // this question can change the table.
    if (SkinKey != freeSkinKey) {
        return false;
    }
    logInfo("First bought Working");
    dictionaryIn(item->dictionary(), "BoughtSkins").set(SkinKey, true);
    return true;
}

void GameStateController::buyThisSkin(const std::string& PlayerKey, const std::string& SkinKey)
{
    PropertyDictionary& item = dictionaryIn(stateModel.upgradedItems(), PlayerKey);
    dictionaryIn(item, "BoughtSkins").set(SkinKey, true);
    saveGameState();
}

void GameStateController::unlockThisLevel(const std::string& levelKey)
{
    // A level already won holds "true", which unlocking it again must not set back to "false".
    if (!stateModel.unlockedLevels().contains(levelKey)) {
        stateModel.unlockedLevels().set(levelKey, "false");
    }
    saveGameState();
}

void GameStateController::setIsLevelWon(const std::string& levelKey)
{
    // Adds the level if it was never unlocked, so winning it unlocks it as well.
    stateModel.unlockedLevels().set(levelKey, "true");
    saveGameState();
}

void GameStateController::saveGameState()
{
    // Before the load there is only an empty table, which must not replace the player's file.
    if (isLoaded()) {
        // A failure is not reported to the caller. The flag stays set until a later save succeeds
        // or another table is assigned.
        saveFailed_ = !GlobalDataHandler::saveGameState(stateModel.gameStateTable);
    }
}

void GameStateController::retryFailedSave()
{
    // Costs nothing after a good save, so it can be called often. The retry writes the table as it
    // is now, with the changes made since the failure.
    if (saveFailed_) {
        saveGameState();
    }
}

}  // namespace pellion
