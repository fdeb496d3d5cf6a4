/*
 * Runs the garage around one call, `BikeButtonClicked`: the list buttons, the arrows, a purchase,
 * a reveal and each enabling all end there. It records the index as the selection, then brings the
 * list, the 3D model, the texts and the bars into line with it. The bike data is reached through
 * pointers that `InitGarage` takes, so until then a call stores the index and stops.
 */
#include "menus/garage/garage_manager.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/widget_tweens.h"
#include "menus/garage/bike_item.h"
#include "menus/garage/selected_bike.h"

namespace pellion {
namespace {

constexpr float revealTime = 3;  // seconds for which Next waits

void refill(ui::Image& bar, int percent, float duration)
{
    bar.fillAmount = 0;
    tweenFill(bar, static_cast<float>(percent) / 100, duration);
}

}  // namespace

void GarageManager::InitGarage()
{
    garageData = &game().garageData;
    bikeDataModels = &garageData->bikes;
    totalBikes = static_cast<int>(bikeDataModels->size());

    for (int i = 0; i < totalBikes; ++i) {
        SceneObject& button = instantiate(garageData->bikeItem, garageUI.bikesScrollContent);
        button.name += "." + toText(i);
        // `i` is captured by value, as the loop variable is gone when the button is clicked.
        button.get<ui::Button>()->onClick.add(*this, [this, i] { BikeButtonClicked(i); });
        button.get<BikeItem>()->SetBikeUI(bikeDataModels->at(i));
        instantiatedButtons.emplace_back(button);
    }
    garageUI.leftButton->onClick.add(*this, [this] { ButtonClicked("Left"); });
    garageUI.rightButton->onClick.add(*this, [this] { ButtonClicked("Right"); });
    garageUI.buyIfAvailableButton->onClick.add(*this, [this] { ButtonClicked("UnlockBike"); });
    UpdateBikeStatus();
}

void GarageManager::UpdateBikeStatus()
{
    const GlobalGameDataAsset& progress = globalProgress();
    if (progress.showUnlockedBike)
        revealUnlockedBike();
    else
        BikeButtonClicked(progress.selectedBikeIndex);
}

void GarageManager::revealUnlockedBike()
{
    GlobalGameDataAsset& progress = globalProgress();
    // Set before the bike is shown, because `SetUI` turns Next on for an unlocked bike;
    // `BikeButtonClicked` sees the flag and turns it off again.
    revealing_ = true;
    garageUI.setNextUsable(false);
    // A new reveal restarts the wait, so an older timer cannot end it early.
    cancelCalls("MakeNextButtonInteractable");
    callAfter("MakeNextButtonInteractable", revealTime, [this] { MakeNextButtonInteractable(); });

    garageUI.overlayImage->show();
    DesignerTween::withId(*garageUI.revealCamera, "0")->restart();
    BikeButtonClicked(progress.unlockedBikeIndex);
    progress.showUnlockedBike = false;
}

void GarageManager::MakeNextButtonInteractable()
{
    revealing_ = false;
    // Asks about the bike shown now, which differs from the revealed one if the player browsed
    // during the wait.
    garageUI.setNextUsable(game().garageData.bikes.at(currentBikeIndex).unlocked);
}

void GarageManager::BikeButtonClicked(int buttonIndex)
{
    playEffect(Sfx::buttonClick);
    // Stored ahead of the null check: if a reveal of bike 4 comes before `InitGarage`, that finds
    // 4 as the selection and shows it.
    currentBikeIndex = buttonIndex;
    globalProgress().selectedBikeIndex = buttonIndex;
    if (!bikeDataModels)
        return;

    BikeModel& bike = bikeDataModels->at(buttonIndex);
    // The arrows and the button's picture go by `bikeID`, so it is matched to the list position
    // before they are refreshed.
    bike.bikeID = buttonIndex;
    UpdateSelectedBikeImage();
    showOnlyBike(bikesList, buttonIndex);
    garageUI.SetUI(bike);
    if (revealing_)
        garageUI.setNextUsable(false);

    refill(*garageUI.bikeCurrentPowerImage, bike.currentPower, 0.6f);
    refill(*garageUI.bikeCurrentHandlingImage, bike.handling, 0.8f);
    refill(*garageUI.bikeCurrentBrakingImage, bike.braking, 1);
}

void GarageManager::UpdateSelectedBikeImage()
{
    for (int i = 0; i < std::ssize(instantiatedButtons); ++i) {
        BikeItem& item = *instantiatedButtons[i]->get<BikeItem>();
        item.EnableSelectedImage(i == currentBikeIndex);
        item.SetBikeUI(bikeDataModels->at(i));  // a purchase or a reward may have unlocked it
    }
}

void GarageManager::ButtonClicked(std::string_view buttonName)
{
    playEffect(Sfx::buttonClick);
    // The ends hold: with 8 bikes, Right at index 7 gives min(8, 7), so 7 is shown again.
    if (buttonName == "Left")
        BikeButtonClicked(std::max(currentBikeIndex - 1, 0));
    else if (buttonName == "Right")
        BikeButtonClicked(std::min(currentBikeIndex + 1, totalBikes - 1));
    else if (buttonName == "UnlockBike")
        buyShownBike();
}

void GarageManager::buyShownBike()
{
    GlobalGameManager& manager = game();
    BikeModel& bike = bikeDataModels->at(currentBikeIndex);
    if (bike.unlocked || manager.gameStateController.getCurrentCoins() < bike.bikePrice)
        return;
    bike.unlocked = true;
    manager.payForPurchase(bike.bikePrice);
    RefreshGarage();
    // Raised after the bike is marked, as listeners such as the owned-bikes label recount the
    // unlocked ones.
    OnBikeUnlocked.raise();
}

}  // namespace pellion
