/*
 * Builds bike records from property dictionaries and keeps them in a registry by key. initWithDic
 * has to run before the getters, because price, XP requirement and stats are read from the stored
 * dictionary on demand. Buying a bike or making it available sets a flag on its record and passes
 * its key to the profile. The searches walk the registry in key order and compare those flags,
 * prices and requirements with the profile's coins or XP.
 */
#include "core/catalogues/car_factory.h"

#include "core/global_game_manager.h"
#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"

namespace pellion {
namespace {

constexpr int defaultXpRequirement = 1000;

}  // namespace

void CarModel::initWithDic(const PropertyDictionary& inputHash)
{
    myHash = inputHash;
    carName = HashTableDB::getTextForKey(myHash, "name");
    carKey = myHash.at("carKey").text();
    lives = myHash.at("lives").integerOfText();
    // The groups are appended below, so without this a second call would keep the old ones as
    // well. A bike without "Upgrades" ends with none.
    allUpgradeModelGroups.clear();
    if (const PropertyValue* upgrades = myHash.find("Upgrades")) {
        for (const auto& [groupName, group] : upgrades->dictionary().entries()) {
            allUpgradeModelGroups.emplace_back().initWithDic(groupName, group.array());
        }
    }
    AllSkins = readSkins(myHash);
}

int CarModelController::getPrice() const
{
    return carModel.myHash.at("price").integer();
}

int CarModelController::getXpLevel() const
{
    // A bike that names no requirement gets the default of 1000: at 999 XP the unlock search
    // passes it over, at 1000 it finds it.
    const PropertyValue* requirement = carModel.myHash.find("UnlockXp");
    return requirement ? requirement->integer() : defaultXpRequirement;
}

int CarModelController::getCarIndex() const
{
    // The index is not stored but taken from the key, so looking up a bike by index depends on how
    // its key is spelled.
    return numberAfterUnderscore(carModel.carKey);
}

void CarModelController::buyThisCar()
{
    if (!carModel.isCarBought) {
        carModel.isCarBought = true;
        profile().buyThisCar(carModel.carKey);
    }
}

void CarModelController::AvailableThisCar()
{
    if (!carModel.isCarAvailable) {
        carModel.isCarAvailable = true;
        profile().AvailableThisCar(carModel.carKey);
    }
}

std::string CarModelController::getRiderKey() const
{
    return HashTableDB::getOptionalText(carModel.myHash, "rider");
}

CarSpecs CarModelController::getCarSpecsStruct()
{
    const auto stat = [this](std::string_view key) { return static_cast<float>(carModel.myHash.at(key).integer()); };
    // Designated initialisers must follow the order of the members in CarSpecs. steering is left
    // out and so takes its default of 0. Each call rebuilds the whole struct, which discards
    // changes made to carSpecs since the last one.
    carSpecs = {
        .speed = stat("speed"),
        .durabulity = stat("durability"),
        .handling = stat("handling"),
        .acceleration = stat("acceleration"),
        .power = stat("power"),
        .nitro = stat("nitro"),
    };
    return carSpecs;
}

void CarFactory::addCarModelController(const std::string& key, CarModelController controller)
{
    addToRegistry(allCarModelControllers, key, std::move(controller));
}

CarModelController* CarFactory::getCarModelControllerForKey(const std::string& key)
{
    return findInRegistry(allCarModelControllers, key);
}

CarModelController* CarFactory::getCarModelByIndex(int index)
{
    return firstInRegistry(allCarModelControllers, [index](const auto& bike) { return bike.getCarIndex() == index; });
}

bool CarFactory::getIfCarIsBought(const std::string& carKey)
{
    const CarModelController* bike = getCarModelControllerForKey(carKey);
    // An unknown key reads as not bought.
    return bike && bike->getIfBought();
}

void CarFactory::buyThisCar(const std::string& carKey)
{
    if (CarModelController* bike = getCarModelControllerForKey(carKey)) {
        bike->buyThisCar();
    }
}

void CarFactory::AvailableThisCar(const std::string& carKey)
{
    if (CarModelController* bike = getCarModelControllerForKey(carKey)) {
        bike->AvailableThisCar();
    }
}

std::string CarFactory::isThereACarThatCanBeBought()
{
    const int coins = profile().getCurrentCoins();
    // The first match in key order wins, not the cheapest: with 500 coins, a bike at 450 is chosen
    // over one at 100 if its key sorts first.
    const CarModelController* found = firstInRegistry(
        allCarModelControllers, [coins](const auto& bike) { return !bike.getIfBought() && bike.getPrice() <= coins; });
    return found ? found->carModel.carName : "";
}

CarModelController* CarFactory::IsThereUnlockAvailableForXpLevel()
{
    const int xp = profile().getCurrentXP();
    // Nothing is marked here, so the same bike comes back until AvailableThisCar sets its flag.
    return firstInRegistry(allCarModelControllers,
                           [xp](const auto& bike) { return !bike.getIfAvailable() && bike.getXpLevel() <= xp; });
}

}  // namespace pellion
