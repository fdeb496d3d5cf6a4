/*
 * Applies a bike's one-off engine upgrade and lists its fields by name, one list serving both
 * reading and writing.
 */
#include "core/stores/bike_model.h"

#include "engine/storage/fields.h"

namespace pellion {

// The flag goes up together with the value: on a fresh bike a call with 15 takes the increment
// from 0 to 15, and a later call with 10 leaves it at 15. Clearing the garage resets both, after
// which an upgrade counts again.
void BikeModel::SetEngineUpgrade(int upgradeVal)
{
    if (!isEngineUpgraded) {
        isEngineUpgraded = true;
        engineIncrementValue += upgradeVal;
    }
}

// No ranges are checked here; the garage compares `bikeID` with the bike's position once the whole
// list has been gone through.
void BikeModel::fields(Fields& field)
{
    field("bikeID", bikeID);
    field("bikePrice", bikePrice);
    field("requiredXPLevel", requiredXPLevel);
    field("bikeName", bikeName);
    field("isViewed", isViewed);
    field("unlocked", unlocked);
    field("unlockedByDailyRewardsOnly", unlockedByDailyRewardsOnly);
    field("coinsRequiredForPowerUpgrade", coinsRequiredForPowerUpgrade);
    field("coinsRequiredForHandlingUpgrade", coinsRequiredForHandlingUpgrade);
    field("coinsRequiredForBrakingUpgrade", coinsRequiredForBrakingUpgrade);
    field("isPowerUpgraded", isPowerUpgraded);
    field("isHandlingUpgraded", isHandlingUpgraded);
    field("isBrakingUpgraded", isBrakingUpgraded);
    field("isEngineUpgraded", isEngineUpgraded);
    field("engineIncrementValue", engineIncrementValue);
    field("currentPower", currentPower);
    field("maxPower", maxPower);
    field("handling", handling);
    field("maxHandling", maxHandling);
    field("braking", braking);
    field("maxBraking", maxBraking);
    field("defaultHexValue", defaultHexValue);
    field("upgradedHexValue", upgradedHexValue);
}

}  // namespace pellion
