/*
 * Decides, when the XP screen is enabled, what follows a ride: preparing the current level again,
 * a rating prompt, or the results with the buttons for a win or a loss. The choice rests on flags
 * in the game manager and the global progress, which onDisable clears once the screen is closed.
 * Named buttons go through ButtonClicked, while Continue has its own path through
 * ContinueToNextLevel to rideCurrentLevel.
 */
#include "progression/results/main_menu_mission_ui.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/net/links.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "progression/results/next_ride.h"
#include "progression/rewards/unlock_manager_based_on_xp_level.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

constexpr int levelsBetweenRatePrompts = 3;
constexpr float thanksTime = 2;  // seconds

MainMenuManagerDunle& menu()
{
    return *MainMenuManagerDunle::instance;
}

/// Without a store page to open, RATE would thank the player for nothing.
bool isRatePromptDue()
{
    const int level = globalProgress().currentLevel;
    // Due at levels 3, 6, 9 and so on while the preference is 0. Level 0 needs its own test,
    // because 0 % 3 is 0 as well. RateLater leaves the preference alone, so the prompt can return.
    return !GlobalStringsContainer::RATEUS().empty() &&
           preferences().getInt(GlobalStringsContainer::RATEUS_PREF) == 0 && level > 0 &&
           level % levelsBetweenRatePrompts == 0;
}

void retakeCurrentLevel()
{
    const GlobalGameDataAsset& progress = globalProgress();
    // The reset has to come before levelDetails is replaced, since it is meant for the details
    // held until now.
    if (!progress.CanUpdateXpAfterLevelComplete)
        game().levelDetails->resetMissionProgress();
    // With 10 levels, a currentLevel of 10 is not looked up and the old details stay in place.
    if (progress.currentLevel < progress.totalLevels)
        game().levelDetails = game().levelData.GetLevelDetailsByID(progress.currentLevel);
}

void setShown(const Ref<ui::Button>& button, bool shown)
{
    if (button)
        button->object().setActive(shown);
}

}  // namespace

void MainMenuMissionUI::onEnable()
{
    xpLevelCam->show();
    garageCam->hide();
    whileEnabled(UnlockManagerBasedOnXpLevel::DisableMissionCompleteUIEvent, [this] { DisableUI(); });
    if (const auto dailyReward = menu().mainMenuUI.dailyRewardCanvas)
        dailyReward->hide();

    // Not every way out of a won ride sets this, and Continue does nothing without it.
    if (game().isLevelCompleted)
        game().loadGameplayAfterGameOver = true;

    // A win has just set loadGameplayAfterGameOver, so this branch is left for a screen opened
    // with no win, loss or waiting continuation.
    if (!game().loadGameplayAfterGameOver && !game().isLevelFailed) {
        retakeCurrentLevel();
    } else if (isRatePromptDue()) {
        // A ride that reaches the prompt without being marked as failed counts as won from here
        // on.
        game().isLevelCompleted = !game().isLevelFailed;
        missionUI.rateusPanel->show();
    } else {
        ContinueToGameEnd();
    }
}

void MainMenuMissionUI::onStart()
{
    menu().EnableAllCanvases(false);

    const auto wire = [this](const Ref<ui::Button>& button, const char* name) {
        if (button)
            button->onClick.add(*this, [this, name] { ButtonClicked(name); });
    };
    wire(missionUI.gameOverRestartButton, "RestartAfterGameOver");
    wire(missionUI.gameOverHomeButton, "HomeButtonAfterGameOver");
    wire(missionUI.rateLaterButton, "RateLater");
    for (const auto& button : missionUI.rateusButtons)
        wire(button, "RateUS");
    if (missionUI.afterGameOverContinueButton)
        missionUI.afterGameOverContinueButton->onClick.add(*this, [this] { ContinueToNextLevel(); });
}

void MainMenuMissionUI::onDisable()
{
    // Drops the delayed closing of the rating panel, which would otherwise open the results on a
    // screen that is already gone.
    cancelCalls();
    if (xpLevelCam)
        xpLevelCam->hide();
    if (garageCam)
        garageCam->show();

    // However early the screen is closed, the ride has had its showing and must not come up at the next visit.
    if (!object().isActive()) {
        game().isLevelCompleted = false;
        game().isLevelFailed = false;
        game().loadGameplayAfterGameOver = false;
        globalProgress().CanUpdateXpAfterLevelComplete = false;
    }
}

void MainMenuMissionUI::ButtonClicked(std::string_view buttonName)
{
    if (buttonName == "RateUS") {
        // Saved before the link is opened, so the answer is kept even if the player does not come
        // back from the store page.
        preferences().setInt(GlobalStringsContainer::RATEUS_PREF, 1);
        preferences().save();
        // Leaves the panel up for two seconds. The call has a name so that
        // CloseRateUsAndEnableNextUI can cancel it.
        callAfter("CloseRateUsAndEnableNextUI", thanksTime, [this] { CloseRateUsAndEnableNextUI(); });
        openLink(GlobalStringsContainer::RATEUS());
    } else if (buttonName == "RateLater") {
        CloseRateUsAndEnableNextUI();
    } else if (buttonName == "ContinueAfterGameOver") {
        ContinueToGameEnd();
    } else if (buttonName == "ContinueAfterXpUpgraded") {
        missionUI.gameOverUI->show();
        // After a win only Continue is offered. Otherwise the buttons stay as they were last set.
        if (game().isLevelCompleted)
            showWaysOn(false);
    } else if (buttonName == "ContinueAfterAllLevelsComplete") {
        globalProgress().CanUpdateXpAfterLevelComplete = false;
        missionUI.gameOverUI->show();
        returnToMainMenu();
    } else if (buttonName == "RestartAfterGameOver") {
        menu().LoadingGamePlay();
    } else if (buttonName == "HomeButtonAfterGameOver") {
        missionUI.gameOverUI->hide();
        game().isLevelFailed = false;
        returnToMainMenu();
    }
}

void MainMenuMissionUI::returnToMainMenu()
{
    missionUI.garage->show();
    menu().ShowMainMenu();
    menu().EnableAllCanvases(true);
}

void MainMenuMissionUI::ContinueToGameEnd()
{
    globalProgress().CanUpdateXpAfterLevelComplete = false;
    missionUI.gameOverUI->show();
    showWaysOn(game().isLevelFailed);
}

void MainMenuMissionUI::showWaysOn(bool failed)
{
    setShown(missionUI.gameOverHomeButton, failed);
    setShown(missionUI.gameOverRestartButton, failed);
    setShown(missionUI.afterGameOverContinueButton, !failed);
}

void MainMenuMissionUI::CloseRateUsAndEnableNextUI()
{
    // RateLater can be pressed during the two seconds after RateUS. Cancelling the waiting call
    // keeps the results from being opened a second time.
    cancelCalls("CloseRateUsAndEnableNextUI");
    missionUI.rateusPanel->hide();
    ContinueToGameEnd();
}

void MainMenuMissionUI::ContinueToNextLevel()
{
    // The flag is cleared below before the ride starts, so a second press ends here.
    if (!game().loadGameplayAfterGameOver)
        return;

    GlobalGameDataAsset& progress = globalProgress();
    // Levels count from 0: with 10 of them, riding level 9 leads on to the next environment.
    // Hiding the screen then leaves the clearing of the ride's flags to onDisable.
    if (riddenLevel >= progress.totalLevels - 1) {
        game().SelectNextEnvironment();
        game().NavigateToEnvironmentSelection();
        object().hide();
        return;
    }
    // The next level is capped at the newest unlocked one. After level 4 with 6 unlocked this
    // gives 5, but with only 5 unlocked it gives 4 again.
    progress.currentLevel = std::min(riddenLevel + 1, game().GetTotalUnlockedLevelOfCurrentEnvironment() - 1);
    game().loadGameplayAfterGameOver = false;
    TornelAdsHelperClass::HideAllBannerAds();
    rideCurrentLevel();
}

void MainMenuMissionUI::DisableUI()
{
    game().loadGameplayAfterGameOver = false;
    missionUI.gameOverUI->hide();
    object().hide();
    menu().EnableAllCanvases(true);
    // Comes after the canvases are enabled, so the main menu ends up hidden whatever that call
    // shows.
    menu().mainMenuUI.mainMenu->hide();
}

bool MainMenuMissionUI::IsCurrentLevelEven()
{
    // Counting from level 1, an even number of rises gives an odd level: two rises lead to 3.
    return isMenuXpLevelOdd();
}

}  // namespace pellion
