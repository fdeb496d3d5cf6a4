/*
 * Loads, saves, clears and unlocks the bikes of the highway garage. The shipped table fills the
 * list first; a saved file then replaces it or is merged into it, and both pass the same check
 * that a bike's ID is its position. Unlocking compares prices with the profile's coins and records
 * the chosen bike in the global progress, which has its own store, so saving the garage alone does
 * not keep the selection.
 */
#include "core/stores/garage_data_asset.h"

#include "core/global_game_manager.h"
#include "core/stores/resource_fields.h"
#include "core/stores/store_file.h"

#include <algorithm>

namespace pellion {
namespace {

// What a cleared garage asks for its second bike, and for each one after that.
constexpr int firstPrice = 5000;
constexpr int priceStep = 2000;
constexpr int firstUnviewedBike = 5;

bool isOnSale(const BikeModel& bike)
{
    return !bike.unlocked && !bike.unlockedByDailyRewardsOnly;
}

bool isAffordable(const BikeModel& bike)
{
    return isOnSale(bike) && bike.bikePrice <= profile().getCurrentCoins();
}

// The ID is stored as an index into the garage, which works because `bikesField` requires the two
// to be equal.
void unlockAndSelect(BikeModel& bike)
{
    bike.unlocked = true;
    globalProgress().selectedBikeIndex = bike.bikeID;
}

void bikesField(Fields& field, std::vector<BikeModel>& bikes)
{
    field("bikes", bikes);
    for (int position = 0; position < std::ssize(bikes); ++position) {
        field.require(bikes[position].bikeID == position, "bikes", "holds a bikeID that is not its position");
    }
}

}  // namespace

void BikeColorData::fields(Fields& field)
{
    resourceField(field, "bikeMaterial", bikeMaterial);
    field("bikeColor", bikeColor);
}

void GarageDataAsset::fields(Fields& field)
{
    field("bikesColorDataList", bikesColorDataList);
    resourceField(field, "riderMaterial", riderMaterial);
    resourceField(field, "riderDefaultTexture", riderDefaultTexture);
    resourceField(field, "bikeMaterials", bikeMaterials);
    bikesField(field, bikes);
}

void GarageDataAsset::LoadData()
{
    // Read into a separate list, so that a file that fails to load leaves the current bikes
    // untouched.
    std::vector<BikeModel> tempBikes;
    if (!loadStoreFile(fileName, [&](Fields& field) { bikesField(field, tempBikes); })) {
        return;
    }
    // With equal lengths the saved list is taken whole, names and prices included, without
    // comparing names.
    if (tempBikes.size() == bikes.size()) {
        bikes = std::move(tempBikes);
    } else {
        mergeByName(tempBikes);
    }
}

// Shipped bikes without a saved namesake keep their values, and saved bikes without a shipped one
// are dropped. If several saved bikes share a name, the last one wins.
void GarageDataAsset::mergeByName(const std::vector<BikeModel>& stored)
{
    for (BikeModel& bike : bikes) {
        // Kept aside because the assignment below overwrites the whole bike, its ID included.
        const int position = bike.bikeID;
        for (const BikeModel& twin : stored) {
            if (twin.bikeName == bike.bikeName) {
                bike = twin;
            }
        }
        bike.bikeID = position;  // it may have stood elsewhere in the list that was saved
    }
}

void GarageDataAsset::SaveData()
{
    saveStoreFile(fileName, [this](Fields& field) { bikesField(field, bikes); });
}

void GarageDataAsset::ClearData()
{
    // Starts at 1, so the first bike keeps its state and there is still one to ride if it was
    // unlocked.
    for (int position = 1; position < std::ssize(bikes); ++position) {
        BikeModel& bike = bikes[position];
        if (position >= firstUnviewedBike) {
            bike.isViewed = false;
        }
        bike.unlocked = false;
        bike.isEngineUpgraded = false;
        bike.engineIncrementValue = 0;
        // Position 1 costs 5000, position 2 costs 7000 and position 5 costs 13000.
        bike.bikePrice = firstPrice + priceStep * (position - 1);
    }
    for (const BikeColorData& paint : bikesColorDataList) {
        if (paint.bikeMaterial) {
            paint.bikeMaterial->setColor(property::color, paint.bikeColor);
        }
    }
    // The default texture goes into both slots, since a skin left in the emission map would still
    // show through.
    if (riderMaterial) {
        riderMaterial->setTexture(property::mainTexture, riderDefaultTexture);
        riderMaterial->setTexture(property::emissionMap, riderDefaultTexture);
    }
}

int GarageDataAsset::GetTotalUnlockedBikes() const
{
    return static_cast<int>(std::ranges::count_if(bikes, &BikeModel::unlocked));
}

bool GarageDataAsset::IsNewBikeAvailable() const
{
    return std::ranges::any_of(bikes, isAffordable);
}

// No coins are taken between bikes, so each price is compared with the full balance. With 8000
// coins, bikes at 5000 and 7000 are both unlocked, and the later one in the list ends up selected.
void GarageDataAsset::SetCurrentBikeToNewUnlockedBike()
{
    for (BikeModel& bike : bikes) {
        if (isAffordable(bike)) {
            unlockAndSelect(bike);
        }
    }
}

void GarageDataAsset::UnlockBikeByIndex(int unlockIndex)
{
    for (BikeModel& bike : bikes) {
        if (bike.bikeID == unlockIndex && isOnSale(bike)) {
            unlockAndSelect(bike);
        }
    }
}

// A bike that is already unlocked is passed over, which also leaves the current selection as it
// was.
void GarageDataAsset::UnlockDailyRewardsBikeByIndex(int unlockIndex)
{
    for (BikeModel& bike : bikes) {
        if (bike.bikeID == unlockIndex && !bike.unlocked) {
            unlockAndSelect(bike);
        }
    }
}

}  // namespace pellion
