/*
 * Fills the garage's widgets from one bike's record, setting the arrows by its `bikeID` and the
 * buy label by the player's progress.
 */
#include "menus/garage/garage_ui.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"

namespace pellion {
namespace {

std::string outOf(int value, int most)
{
    return toText(value) + "/" + toText(most);
}

}  // namespace

void GarageUI::SetUI(const BikeModel& bikeModel)
{
    const GlobalGameManager& manager = game();
    leftButton->usable = bikeModel.bikeID != 0;
    // With 8 bikes, index 7 gives 7 + 1 == 8, which turns Right off; this relies on `bikeID` being
    // the bike's place in the list.
    rightButton->usable = bikeModel.bikeID + 1 != std::ssize(manager.garageData.bikes);

    // Decides the label alone: at 3 unlocked city levels a bike that requires 5 reads "EARLY
    // ACCESS", and the buy button does not depend on it.
    const bool early = manager.globalGameData.cityModeUnlockedLevels < bikeModel.requiredXPLevel;
    bikeEarlyAccessText->text = early ? "EARLY ACCESS" : "BUY";
    bikePriceText->text = toText(bikeModel.bikePrice);
    bikeNameText->text = bikeModel.bikeName;
    xpLevelRequiredText->text = toText(bikeModel.requiredXPLevel);

    buyIfAvailableButton->object().setActive(!bikeModel.unlocked && !bikeModel.unlockedByDailyRewardsOnly);
    bikeLockedDetails->setActive(!bikeModel.unlocked);
    setNextUsable(bikeModel.unlocked);
    for (const auto& ownerButton : {screenShotButton, bikePaintButton}) {
        if (ownerButton)
            ownerButton->object().setActive(bikeModel.unlocked);
    }

    bikePowerText->text = outOf(bikeModel.currentPower, bikeModel.maxPower);
    bikeHandlingText->text = outOf(bikeModel.handling, bikeModel.maxHandling);
    bikeBrakingText->text = outOf(bikeModel.braking, bikeModel.maxBraking);
}

void GarageUI::setNextUsable(bool usable)
{
    garageNextButton->usable = usable;
    garageNextButton->object().child(0).setActive(usable);
}

}  // namespace pellion
