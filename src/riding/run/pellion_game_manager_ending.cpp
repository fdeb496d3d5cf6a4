// The end of a ride: the revive offer, and what each way out leaves for the menus.
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_over_panel.h"
#include "riding/run/pellion_game_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/yal_analytics_manager.h"

#include <fmt/core.h>

#include <utility>

namespace pellion {
namespace {

constexpr Color crashRed = Color::hex(0xff3850);

// Seconds.
constexpr float resultDelay = 1;
constexpr float crashViewTime = 3;
constexpr float coinOfferTime = 9;
constexpr float videoOfferTime = 4.5f;
// The bar takes half a second longer to empty than the video offer lasts, so one that starts full
// still shows a tenth when the 4.5 seconds run out.
constexpr float videoOfferFillTime = 5;

// The reported number is one above the level's ID: ID 4 with the prefix "CR_LVL_" gives
// "CR_LVL_5".
void reportWithLevelNumber(std::string_view prefix, std::string_view suffix = {})
{
    YalAnalyticsManager::reportGeneralEvent(fmt::format("{}{}{}", prefix, game().levelDetails->levelID + 1, suffix));
}

// The offer, the purchase and the quit all ask this one test, so they agree on whether coins can
// still buy a revive.
bool canAffordRevive()
{
    return profile().getCurrentCoins() >= PellionGameManager::revivePrice;
}

}  // namespace

// Ends a ride once: rideEnded_ turns away a second result until CompleteLevel or RespawnRider
// clears it. The vehicle controller switched off here comes back on in RespawnPlayer.
void PellionGameManager::LevelComplete(LevelCompletedResult result)
{
    if (rideEnded_)
        return;
    rideEnded_ = true;

    if (result == LevelCompletedResult::TIMEUP)
        leaveAsFailed();
    else if (result == LevelCompletedResult::CRASHED)
        reportWithLevelNumber("CR_LVL_");
    else
        reportLevelEvent("ED");

    // Stored before the routine starts, because the revive panel, the results and
    // onApplicationQuit read it later.
    levelCompleteResult = result;
    OnRideEnded.raise();
    gameplayUI.inGameMissionsUI->hide();
    if (const auto crashes = crashController())
        crashes->IgnoreCollisions(true);
    if (playerCar)
        playerCar->setEnabled(false);
    start(showResult(result));
}

// Freezes the picture at the crash, then lets LevelComplete start its waits. The guard comes first
// so that a failure after the ride has ended cannot stop the time again.
void PellionGameManager::LevelFailed()
{
    if (rideEnded_)
        return;
    Time::setScale(0);
    if (const auto sound = SoundManager::Instance())
        sound->PlayLevelFailed();
    LevelComplete(LevelCompletedResult::CRASHED);
    start(thawAfterFailure());
}

Routine PellionGameManager::thawAfterFailure()
{
    // Counted in real time, since a wait on game time would never end while the scale is 0.
    co_await realSeconds(resultDelay);
    Time::setScale(1);
}

void PellionGameManager::CompleteLevel(LevelCompletedResult)
{
    // A crash in the very moment of the last mission does not take the win away.
    if (rideEnded_) {
        // Stops a pending showResult, which would otherwise go on to hand the ride over as a
        // failure.
        holdReviveOffer();
        gameplayUI.revivePanel->hide();
        // LevelComplete would turn the win away if this stayed set.
        rideEnded_ = false;
    }
    start(stopBikeAndComplete());
}

Routine PellionGameManager::stopBikeAndComplete()
{
    co_await seconds(gameSettings.waitBeforeLevelComplete);
    gameplayUI.fadeImage->show();
    OnFadedOut.raise();
    player->object().hide();

    co_await seconds(1);
    // Recorded before the result is announced. recordWin lets only its first call through, so a
    // quit around this moment cannot unlock the next level a second time.
    recordWin();
    gameplayUI.levelCompleteFadeImage->show();
    LevelComplete(LevelCompletedResult::COMPLETE);
}

// A win leaves after one second. Otherwise an untouched coin offer runs out 1 + 3 + 9 = 13 seconds
// after the start and a video offer after 1 + 3 + 4.5 = 8.5, and the ride falls to
// handOverFailure. A revive that goes ahead, or a refusal, stops this routine before it gets
// there.
Routine PellionGameManager::showResult(LevelCompletedResult result)
{
    co_await seconds(resultDelay);
    if (result == LevelCompletedResult::COMPLETE) {
        handOverWin();
        co_return;
    }

    co_await seconds(crashViewTime);
    if (canAffordRevive()) {
        offerRevive(true, coinOfferTime);
        co_await seconds(coinOfferTime);
    } else if (TornelAdsHelperClass::IsRewardedAvailable()) {
        offerRevive(false, videoOfferFillTime);
        co_await seconds(videoOfferTime);
    } else {
        TornelAdsHelperClass::LoadRewardedVideo();
        // credited_ is set when this returns, so handOverFailure below adds its report but leaves
        // the paid coins alone.
        handOverPaidFailure();
    }
    handOverFailure();
}

void PellionGameManager::offerRevive(bool forCoins, float fillSeconds)
{
    gameplayUI.reviveText->text = fmt::format("{}!", nameOf(levelCompleteResult));
    gameplayUI.revivePanel->show();
    gameplayUI.reviveWithCoinsButton->object().setActive(forCoins);
    gameplayUI.reviveWithVideoButton->object().setActive(!forCoins);
    // The bar stands for the time left, so it has to fall at an even pace.
    tweenFill(*gameplayUI.reviveFillImage, 0, fillSeconds).ease(Ease::Linear);
}

void PellionGameManager::holdReviveOffer()
{
    // Stops every routine of the manager, not just the countdown in showResult.
    stopAllRoutines();
    // Paused, so the bar stays where it was. RespawnRider kills the tween and fills the bar again.
    pauseTweens(*gameplayUI.reviveFillImage);
    awaitsReviveVideo_ = false;
}

// The balance is tested again at the click, before anything changes. The price goes in as a
// negative amount, and RespawnRider then ends the countdown.
void PellionGameManager::reviveForCoins()
{
    if (!canAffordRevive())
        return;
    ResetHealth();
    reportWithLevelNumber("RV_L_");
    profile().addToCoins(-revivePrice);
    RespawnRider();
}

// Asks for a video again, as the one that showResult found may be gone by the time of the click.
// Showing it does not bring the rider back: that happens in RespawnRiderRewarded.
void PellionGameManager::reviveForVideo()
{
    if (!TornelAdsHelperClass::IsRewardedAvailable()) {
        TornelAdsHelperClass::LoadRewardedVideo();
        handOverPaidFailure();
        return;
    }
    reportWithLevelNumber("RV_L");
    holdReviveOffer();
    // Set after holdReviveOffer, which clears it, and before the video starts, so that
    // RespawnRiderRewarded finds it true.
    awaitsReviveVideo_ = true;
    TornelAdsHelperClass::ShowRewardedVideo();
    ResetHealth();
}

void PellionGameManager::declineRevive()
{
    gameplayUI.brokenGlassImage->hide();
    // Without this the countdown would run on behind the results and take the player to the menu.
    holdReviveOffer();
    LevelCompleteFunction();
}

void PellionGameManager::LevelCompleteFunction()
{
    gameplayUI.revivePanel->hide();
    // From here on a quit pays the ride's coins, because onApplicationQuit tests this flag.
    isGameOver = true;
    gameplayUI.levelCompletionText->text = nameOf(levelCompleteResult);
    gameplayUI.levelCompletionText->color = crashRed;
    gameplayUI.levelCompleteNextButton->object().hide();
    YalAnalyticsManager::reportGeneralEvent(fmt::format("CR_L_{}1", levelDetails->levelID));
    DisableControlsAndStatsUI();
}

void PellionGameManager::DisableControlsAndStatsUI()
{
    showRideUI(false);
}

// Only a true value unlocks the buttons; false leaves them as they are.
void PellionGameManager::XPUpdated(bool updated)
{
    if (!updated)
        return;
    gameplayUI.levelCompleteNextButton->usable = true;
    gameplayUI.levelFailedHome->usable = true;
    for (const auto& button : gameplayUI.restartButtons)
        button->usable = true;
}

void PellionGameManager::handOverWin()
{
    gameplayUI.fadeImage->show();
    game().isLevelCompleted = true;
    game().loadGameplayAfterGameOver = true;
    LoadMainMenuAfterUpdatingProgress();
}

void PellionGameManager::handOverPaidFailure()
{
    // The flag has to be up before the menu loads. The coins are credited on the way, unlike in
    // leaveAsFailed.
    game().isLevelFailed = true;
    LoadMainMenuAfterUpdatingProgress();
}

void PellionGameManager::handOverFailure()
{
    // isLevelFailed lets the failure be reported and handed over once.
    if (isLevelFailed)
        return;
    reportWithLevelNumber("LVL_", "_fail");
    isLevelFailed = true;
    gameplayUI.revivePanel->hide();
    leaveAsFailed();
}

void PellionGameManager::leaveAsFailed()
{
    // A ride that credit() has already paid skips this, so its coins stay in the totals.
    if (!credited_) {
        // The menu shows how far this ride went and that it paid nothing; left alone, it would show, and offer to
        // double, what the ride before this one paid.
        recordTotals();
        globalProgress().coinsCollected = 0;
    }
    gameplayUI.fadeImage->show();
    game().isLevelFailed = true;
    game().loadGameplayAfterGameOver = true;
    loadMenu();
}

// Rounds the distance to one decimal and the score up: 1234.56 becomes 1234.6, and a score of
// 250.2 becomes 251.
void PellionGameManager::recordTotals() const
{
    GlobalGameDataAsset& totals = globalProgress();
    totals.distanceTravelled = std::round(player->distance * 10) / 10;
    totals.scoreCollected = std::ceil(player->score);
}

int PellionGameManager::distanceCoins() const
{
    // The cast drops the fraction, so 57.9 pays 57 coins.
    return static_cast<int>(player->distance * GlobalStringsContainer::DISTANCEMP);
}

void PellionGameManager::recordWin()
{
    if (std::exchange(winRecorded_, true))
        return;
    globalProgress().unlockedBikeIndex = globalProgress().selectedBikeIndex;
    UnlockNextLevel();
}

// Pays a ride that is quit before its handover if it was won, declined or lost beyond a revive.
// The test of credited_ keeps a paid ride from being paid twice.
void PellionGameManager::onApplicationQuit()
{
    if (credited_)
        return;
    // The last mission wins the ride seconds before the fade hands it over; quitting in between keeps the win.
    const bool isWon = player && player->stopTimeCalculation;
    if (isWon && !winRecorded_) {
        levelCompleteResult = LevelCompletedResult::COMPLETE;
        recordWin();
        OnWinKeptAtQuit.raise();
    }
    // The results of a ride whose revive was declined show its coins; quitting there pays them as Collect would.
    // A last crash that no revive can follow pays them too once it has been shown, and so does quitting before.
    const bool isPaidLoss = levelCompleteResult == LevelCompletedResult::CRASHED &&
                            !gameplayUI.revivePanel->isActive() && !canAffordRevive() &&
                            !TornelAdsHelperClass::IsRewardedAvailable();
    // rideEnded_ has to go with isPaidLoss: after a revive the ride is running again while
    // levelCompleteResult still says CRASHED.
    if (isWon || isGameOver || (rideEnded_ && isPaidLoss))
        credit();
}

void PellionGameManager::LoadMainMenuAfterUpdatingProgress()
{
    if (!credited_)
        credit();
    loadMenu();
}

// Does not test credited_ itself, so its callers must. The totals are recorded before they are
// compared with the record, and saving comes last so that it takes in all of these changes.
void PellionGameManager::credit()
{
    credited_ = true;
    GlobalGameDataAsset& totals = globalProgress();
    totals.CanUpdateXpAfterLevelComplete = true;
    recordTotals();
    totals.coinsCollected = distanceCoins();
    MV_GameOverPanel::coinsUpdatedEvent.raise(totals.coinsCollected);
    profile().addToCoins(totals.coinsCollected);

    // A distance equal to the record is not a new one.
    if (totals.distanceTravelled > totals.highestDistance) {
        totals.isHighestDistance = true;
        totals.highestDistance = totals.distanceTravelled;
    }
    game().UpdateScore();
    game().SaveData();
}

}  // namespace pellion
