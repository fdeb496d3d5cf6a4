#pragma once

#include "core/catalogues/registry.h"
#include "engine/storage/property_list.h"

namespace pellion {

/// One arena level.
struct LevelModel {
    std::string sectionNumber = "0";
    std::string levelNumber = "0";
    std::string levelKey = "0_0";
    bool isUnlocked = false;
    bool isWon = false;
    PropertyDictionary hashtable;

    void initWithDic(const std::string& section, const std::string& level, const PropertyDictionary& inputHash);
};

struct LevelRewards {
    std::string vehicle;
    int money = 0;
    int nitro = 0;
    int lives = 0;
    std::string levelToUnlock;
};

struct LevelModelController {
    LevelModel model;

    const std::string& getKey() const { return model.levelKey; }
    const std::string& getSectionNumber() const { return model.sectionNumber; }
    int getLevelNumber() const;
    bool getIfUnlocked() const { return model.isUnlocked; }
    bool getIfWon() const { return model.isWon; }

    std::string getLevelName() const;
    std::string getLevelDescription() const;
    int getLevelCost() const { return number("levelCost"); }
    int getLevelReward() const { return number("levelReward"); }
    int getXpReward() const { return number("levelXp"); }
    int getAiNumber() const { return number("levelAiNumber"); }
    int getMaxScore() const { return number("levelScoreRequired"); }

    /// The key of the level that a win opens; empty after the last.
    std::string getLevelToUnlock() const { return text("levelNextUnlock"); }

    /// The item needed to play; empty when there is none.
    std::string getItemKey() const;
    std::string getLevelArenaId() const { return text("arenaId"); }
    std::string getArenaImageId() const { return text("arenaImage"); }
    std::string getHenchManThumbId() const { return text("henchmanThumb"); }
    std::string getEnemyId() const { return text("enemyId"); }
    LevelRewards GetLevelRewards() const;

    // Both are saved at once.
    void unlockThisLevel();
    void winThisLevel();

private:
    int number(std::string_view key) const { return model.hashtable.at(key).integerOfText(); }
    std::string text(std::string_view key) const { return model.hashtable.at(key).text(); }
};

/// The arena's levels. What is not found is null, or an empty text.
struct LevelFactory {
    Registry<LevelModelController> allLevelModelControllers;

    void Init() { allLevelModelControllers.clear(); }
    void addLevelModelController(const std::string& key, LevelModelController controller);
    LevelModelController* getLevelControllerByKey(const std::string& key);
    LevelModelController* getLevelBySectionAndLevelNumber(int sectionNumber, int levelNumber);
    std::vector<LevelModelController*> getAllLevelsForSection(const std::string& sectionNum);

    // A key that is not registered is a fault.
    void unlockThisLevel(const std::string& lvlKey);
    bool isLevelUnlocked(const std::string& lvlKey);
    void setLevelIsWon(const std::string& lvlKey);

    /// The name of the first locked level that the player can afford.
    std::string isThereALevelThatCanBeBought();

    /// The largest level number that is unlocked in any section.
    int GetHighestUnlockedLevel() const;

    static int getSectionNumberFromKey(const std::string& key);
    static int getLevelNumberFromKey(const std::string& key);

private:
    LevelModelController& registered(const std::string& key);
};

}  // namespace pellion
