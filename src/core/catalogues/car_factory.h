#pragma once

#include "core/catalogues/generic_upgrade_model.h"
#include "core/catalogues/registry.h"
#include "core/catalogues/skins_model.h"

namespace pellion {

/// One bike of the panel menu and the arena. (The highway's bikes are the garage store's.)
struct CarModel {
    std::string carName;
    std::string carKey;
    int lives = 0;  // that it brings into a match
    std::vector<GenericUpgradeGroupModel> allUpgradeModelGroups;
    std::vector<SkinsModel> AllSkins;
    bool isCarBought = false;
    bool isCarAvailable = false;  // its XP requirement was met, so it is for sale
    PropertyDictionary myHash;

    void initWithDic(const PropertyDictionary& inputHash);
};

/// A bike's stats, out of 100.
struct CarSpecs {
    float speed = 0;
    float durabulity = 0;
    float handling = 0;
    float steering = 0;  // no bike has one
    float acceleration = 0;
    float power = 0;
    float nitro = 0;
};

struct CarModelController {
    CarModel carModel;
    CarSpecs carSpecs;  // as last built

    int getPrice() const;
    int getPriceInGold() const { return getPrice(); }

    /// The bike's XP requirement.
    int getXpLevel() const;
    int getCarIndex() const;
    bool getIfBought() const { return carModel.isCarBought; }
    bool getIfAvailable() const { return carModel.isCarAvailable; }

    // Both are saved at once, and do nothing the second time. No coins are taken.
    void buyThisCar();
    void AvailableThisCar();

    /// Empty when the bike names no rider.
    std::string getRiderKey() const;
    const std::vector<SkinsModel>& getAllSkins() const { return carModel.AllSkins; }
    CarSpecs getCarSpecsStruct();
};

/// The arena's bikes. What is not found is null, or an empty text.
struct CarFactory {
    Registry<CarModelController> allCarModelControllers;

    void Init() { allCarModelControllers.clear(); }
    void addCarModelController(const std::string& key, CarModelController controller);
    CarModelController* getCarModelControllerForKey(const std::string& key);
    CarModelController* getCarModelByIndex(int index);

    bool getIfCarIsBought(const std::string& carKey);
    void buyThisCar(const std::string& carKey);
    void AvailableThisCar(const std::string& carKey);

    /// The name of the first bike that the player lacks and can afford.
    std::string isThereACarThatCanBeBought();

    /// The first bike that is not yet available though the profile XP meets its requirement.
    CarModelController* IsThereUnlockAvailableForXpLevel();
};

}  // namespace pellion
