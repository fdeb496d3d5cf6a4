#pragma once

#include <string>

namespace pellion {

class Fields;

/// One bike of the highway garage.
struct BikeModel {
    int bikeID = 0;  // its position in the garage
    int bikePrice = 0;
    int requiredXPLevel = 1;
    std::string bikeName = "Enter Bike Name Here";
    bool isViewed = false;
    bool unlocked = false;  // the player owns it
    bool unlockedByDailyRewardsOnly = false;
    int coinsRequiredForPowerUpgrade = 500;
    int coinsRequiredForHandlingUpgrade = 750;
    int coinsRequiredForBrakingUpgrade = 500;
    bool isPowerUpgraded = false;
    bool isHandlingUpgraded = false;
    bool isBrakingUpgraded = false;
    bool isEngineUpgraded = false;
    int engineIncrementValue = 0;  // km/h added to its top speed
    int currentPower = 20;
    int maxPower = 40;
    int handling = 40;
    int maxHandling = 45;
    int braking = 25;
    int maxBraking = 35;
    std::string defaultHexValue;  // its paint, such as "#1E88F0"
    std::string upgradedHexValue;

    /// A bike takes one engine upgrade; later ones change nothing.
    void SetEngineUpgrade(int upgradeVal);
    int GetEngineUpgradeValue() const { return engineIncrementValue; }

    void fields(Fields& field);
};

}  // namespace pellion
