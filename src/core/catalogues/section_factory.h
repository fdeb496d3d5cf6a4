#pragma once

#include "core/catalogues/registry.h"
#include "engine/base/math.h"
#include "engine/storage/property_list.h"

namespace pellion {

/// One group of arena levels.
struct SectionModel {
    std::string sectionKey;
    PropertyDictionary hashtable;

    void initWithDic(const PropertyDictionary& inputHash, const std::string& key);
};

/// What a section lacks is an empty text.
struct SectionModelController {
    SectionModel model;

    const std::string& getKey() const { return model.sectionKey; }
    const std::string& getSectionNumber() const { return model.sectionKey; }
    std::string getName() const { return model.hashtable.at("Name").text(); }

    /// On the section map, from its bottom left corner.
    Vec3 getIconPosition() const;
    int getSectionReward() const { return model.hashtable.at("MoneyReward").integer(); }
    int getSectionCost() const { return model.hashtable.at("levelCost").integerOfText(); }
    std::string getRewardItem() const;
    std::string getArtThumbName() const;
    std::string getItemKey() const;

    /// Any of its levels is unlocked.
    bool isSectionOpen() const;
    bool isSectionWon() const;
    std::string getUnlockedAndNotWonLevelKeyForSection() const;
    std::string getUnlockedAndWonLevelKeyForSection() const;

    /// Its level 0 is unlocked.
    bool getIfUnlocked() const;
};

struct SectionFactory {
    Registry<SectionModelController> allLevelModelControllers;

    void Init() { allLevelModelControllers.clear(); }
    void addLevelModelController(const std::string& key, SectionModelController controller);

    /// Null for a key that is not registered.
    SectionModelController* getLevelControllerByKey(const std::string& key);

    static bool isUnlocked(const std::string& sectioNumber);

    /// Every level of the section is won; true too when it has none.
    static bool isWon(const std::string& sectionKey);

    /// The opponent's picture of the section's last level in key order.
    static std::string getBossThumbForSection(const std::string& sectionNumber);

    static int getSectionNumberFromKey(const std::string& key);
    static int getLevelNumberFromKey(const std::string& key);
};

}  // namespace pellion
