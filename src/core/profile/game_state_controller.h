#pragma once

#include "core/profile/game_state_model.h"
#include "engine/base/event.h"

namespace pellion {

/// The profile-XP thresholds: running totals, ascending.
struct XpModel {
    std::vector<int> xpLevel;

    void initWithDic(const PropertyDictionary& inputHash);
};

/// The way to read and change the game-state table, once the splash screen has loaded it. Every change is written
/// to the file at once; a default that a read creates waits for the next change.
class GameStateController {
public:
    /// After the coins changed and were saved.
    static inline Event<> OnCoinsChanged;

    /// After the nitro, the lives or the profile XP changed and were saved.
    static inline Event<> OnNitroLivesOrXpChanged;

    GameStateModel stateModel;
    XpModel xpModel;

    void Init();
    void assignStateModel(PropertyDictionary inputHash);
    void AssignXpModel(const PropertyDictionary& inputHash);
    bool isLoaded() const { return !stateModel.gameStateTable.empty(); }

    // Coins may go negative, so check a price first; the others stop at 0.
    int getCurrentCoins() const;
    void addToCoins(int addition);
    int getCurrentNitro() const;
    void addToNitro(int nitroToAdd);
    int getCurrentLives() const;
    void addToCurrentLives(int livesToAdd);
    int getCurrentXP();
    void addToCurrentXP(int XpToAdd);

    /// How many thresholds the profile XP has passed.
    int getCurrentXPLevel();

    /// The threshold to pass next; past the last, that one. At least 1.
    int getXPLevelMax();

    /// How far the XP has come through its level, from 0 to `getXPLevelMax()`.
    int currentXplevelProgress();

    /// True once after each change of the level.
    bool isXpLevelUpgraded();

    // An absent key reads as an empty text.
    std::string getCurrentlySelectedLevel() const;
    int getCurrentlySelectedLevelSection() const;
    int getCurrentlySelectedLevelIndex() const;
    void setSelectedLevel(const std::string& levelKey);
    std::string getEquippedCarKey() const;
    int getEquippedCarIndex() const;
    void setEquippedCar(const std::string& carKey);
    std::string getEquippedPlayerKey() const;
    int getEquippedPlayerIndex() const;
    void setEquippedPlayer(const std::string& playerKey);

    // Buy through the catalogues, which call these and keep their own flags in step. Twice is a fault.
    bool isCarBought(const std::string& carKey);
    bool isPlayerBought(const std::string& playerKey);
    void buyThisCar(const std::string& carKey);
    void buyThisPlayer(const std::string& playerKey);
    void AvailableThisCar(const std::string& carKey);

    // The skins of a bike or a rider, by its key.
    std::string getEquippedSkinsKey(const std::string& PlayerKey);
    int getEquippedSkinIndex(const std::string& PlayerKey);
    void setEquippedSkin(const std::string& Key, const std::string& SkinKey);
    bool isSkinBought(const std::string& PlayerKey, const std::string& SkinKey);
    void buyThisSkin(const std::string& PlayerKey, const std::string& SkinKey);

    /// A level that is won stays won.
    void unlockThisLevel(const std::string& levelKey);
    void setIsLevelWon(const std::string& levelKey);

    void saveGameState();

    /// Writes the table again if its last write failed.
    void retryFailedSave();

private:
    int counter(std::string_view key) const;
    int counterOr(std::string_view key, int initial);
    void storeSum(std::string_view key, int current, int addition, int lowest);
    void select(std::string_view key, const std::string& itemKey);
    void addOnce(PropertyDictionary& keys, const std::string& key);

    bool saveFailed_ = false;
};

}  // namespace pellion
