/*
 * Plays two roles, chosen by `isMainMenuObject`. In the menu it shows the unlocked bike and leads
 * on to the garage. In a ride, onStart either leaves at once for the menu scene or offers the bike
 * after `selectedBikeIndex`; buying, skipping or a finished video then runs PlayNextLevel, which
 * fades out and loads the gameplay scene. `isRewardVideoShown` carries the way the bike was earned
 * from the video's event to the ad and payment steps.
 */
#include "progression/unlocks/new_bike_unlocked_panel.h"

#include "bike/rig/bike_controller.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/controls/button.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

constexpr int bikesThatEndTheOffers = 5;

/// Null after the last one.
BikeModel* nextBike()
{
    std::vector<BikeModel>& bikes = game().garageData.bikes;
    const int next = globalProgress().selectedBikeIndex + 1;
    return next < std::ssize(bikes) ? &bikes[next] : nullptr;
}

bool canAfford(const BikeModel& bike)
{
    return profile().getCurrentCoins() >= bike.bikePrice;
}

/// If the ride was of the newest level, and its win has not done so already.
void openNextLevel()
{
    // With levelID 4, a total of 5 means that the newest level was ridden, so the next one opens;
    // a total of 6 means that it is open already.
    if (game().GetTotalUnlockedLevelOfCurrentEnvironment() == game().levelDetails->levelID + 1)
        game().UnlockNextLevel(game().GetSelectedEnvironment());
}

void stopTheRider()
{
    const auto ride = PellionGameManager::instance;
    if (!ride)
        return;
    if (ride->player)
        ride->player->setEnabled(false);
    if (const auto bike = findComponent<BikeController>())
        bike->setEnabled(false);
}

}  // namespace

void NewBikeUnlockedPanel::onEnable()
{
    setAllActive(bikeUI.objectsToHideWhenShown, false);
    if (bikeUI.bikeImage)
        showBike();
    if (!isMainMenuObject)
        whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] { UnlockNewBikeAndPlayNextLevel(); });
}

void NewBikeUnlockedPanel::onDisable()
{
    setAllActive(bikeUI.objectsToShowWhenHidden, true);
}

void NewBikeUnlockedPanel::showBike()
{
    const bool inMenu = scenes().activeName() == GlobalStringsContainer::MAINMENU;
    // In the menu, index 6 shows entry 1 (6 - 5); in a ride it shows entry 6. An index outside the
    // list hides every entry.
    const int shown = globalProgress().unlockedBikeIndex - (inMenu ? firstMenuBike : 0);
    for (int i = 0; i < std::ssize(bikeUI.bikesList); ++i)
        bikeUI.bikesList[i]->setActive(i == shown);
}

void NewBikeUnlockedPanel::onStart()
{
    TornelAdsHelperClass::LoadRewardedVideo();
    if (!isMainMenuObject) {
        if (game().garageData.GetTotalUnlockedBikes() >= bikesThatEndTheOffers) {
            openNextLevel();
            leaveAsCompleted(true);
            return;
        }
        makeOffer();
    }
    if (bikeUI.backButton)
        wire(*bikeUI.backButton, "Back");
    stopTheRider();
}

void NewBikeUnlockedPanel::makeOffer()
{
    wire(*bikeUI.btnBuy, "BuyButton");
    wire(*bikeUI.btnSkip, "SkipToNextLevel");
    wire(*bikeUI.btnWatchVideo, "WatchVideo");

    // A bike kept for the daily reward is not for sale, here any more than in the garage.
    const BikeModel* bike = nextBike();
    const bool onOffer = bike && !bike->unlocked && !bike->unlockedByDailyRewardsOnly;
    // Leaves when the player can neither pay nor watch: with 300 coins, a price of 500 and no
    // video ready, no offer is made.
    if (!onOffer || (!canAfford(*bike) && !TornelAdsHelperClass::IsRewardedAvailable())) {
        leaveAsCompleted(true);
        return;
    }
    // Exactly one of these two buttons shows; coins equal to the price are enough to buy.
    bikeUI.btnBuy->object().setActive(canAfford(*bike));
    bikeUI.btnWatchVideo->object().setActive(!canAfford(*bike));
}

void NewBikeUnlockedPanel::wire(ui::Button& button, const char* name)
{
    // The lambda keeps the bare pointer, so `name` must outlive the button, as the string literals
    // passed here do.
    button.onClick.add(*this, [this, name] { ButtonClicked(name); });
}

void NewBikeUnlockedPanel::leaveAsCompleted(bool leadOn)
{
    if (const auto ride = PellionGameManager::instance)
        ride->gameplayUI.fadeImage->show();
    game().isLevelCompleted = true;
    if (leadOn)
        game().loadGameplayAfterGameOver = true;
    scenes().load(GlobalStringsContainer::MAINMENU);
    object().hide();
}

void NewBikeUnlockedPanel::ButtonClicked(std::string_view buttonName)
{
    if (buttonName == "Garage") {
        MainMenuManagerDunle& menu = *MainMenuManagerDunle::instance;
        menu.mainMenuUI.mainMenu->hide();
        globalProgress().showUnlockedBike = true;
        menu.ButtonClicked("Garage");
        object().hide();
    } else if (buttonName == "Back") {
        object().hide();
    } else if (buttonName == "SkipToNextLevel") {
        PlayNextLevel(false);
    } else if (buttonName == "BuyButton") {
        PlayNextLevel(true);
    } else if (buttonName == "WatchVideo") {
        // Asked again, since a video that was ready when the offer was made may be gone by the
        // click.
        if (TornelAdsHelperClass::IsRewardedAvailable())
            TornelAdsHelperClass::ShowRewardedVideo();
        else
            leaveAsCompleted(false);
    }
}

void NewBikeUnlockedPanel::UnlockNewBikeAndPlayNextLevel()
{
    // Must be set first: PlayNextLevel reads it to leave out the interstitial, and takeNextBike to
    // leave out the price.
    isRewardVideoShown = true;
    PlayNextLevel(true);
}

void NewBikeUnlockedPanel::PlayNextLevel(bool unlockNextBike)
{
    // Without a run manager, `unlockNextBike` has no effect and the scene loads with no wait for a
    // fade.
    float fadeTime = 0;
    if (const auto ride = PellionGameManager::instance) {
        if (!isRewardVideoShown)
            CustomAdsManager::ShowGPEndAd();
        if (unlockNextBike)
            takeNextBike();
        game().levelDetails = game().levelData.GetLevelDetailsByID(globalProgress().currentLevel);
        ride->gameplayUI.fadeImage->show();
        fadeTime = ride->gameplayUI.fadeImage->get<DesignerTween>()->duration();
    }
    object().hide();
    callAfter("LoadGameplay", fadeTime, [this] { LoadGameplay(); });
}

void NewBikeUnlockedPanel::takeNextBike()
{
    // Fetched before the index moves on: with bike 2 selected this is bike 3, which then becomes
    // the selected one. The price is not compared with the coins here; makeOffer shows the buy
    // button only when they suffice.
    BikeModel* bike = nextBike();
    if (!bike)
        return;
    bike->unlocked = true;
    ++globalProgress().selectedBikeIndex;
    if (isRewardVideoShown)
        game().SaveData();
    else
        game().payForPurchase(bike->bikePrice);
}

void NewBikeUnlockedPanel::LoadGameplay()
{
    scenes().load(GlobalStringsContainer::GAMEPLAY);
}

}  // namespace pellion
