/*
 * Plays the tally of the last ride. onStart copies the ride's totals out of the global progress
 * and starts a coroutine that counts up distance, coins and score in turn, then shows the buttons.
 * The coins can be doubled by the rewarded-video event, heard while the panel is enabled, or
 * straight from WatchVideo after a plain video. Both ways end in DoubleTheCoins, which works from
 * the copy and sets the shared total to zero.
 */
#include "progression/results/game_over_panel_mm.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

// Seconds.
constexpr float countTime = 0.5f;
constexpr float countSoundTime = 1;
constexpr float betweenLines = 0.1f;
constexpr float recordDelay = 1.2f;
constexpr float recordCountTime = 1;
constexpr float buttonsDelay = 2;

void count(ui::Text& line, std::string to)
{
    tweenText(line, std::move(to), countTime, Untyped::Numerals);
    if (const auto sound = SoundManager::Instance())
        sound->PlaySoundForSeconds(LoopingSFX::COINCOUNTER, countSoundTime);
}

void reset(const Ref<ui::Text>& line, std::string text)
{
    // A tween still running would write over the text set here, so it is killed first. An
    // unassigned line is skipped.
    if (line) {
        killTweens(*line);
        line->text = std::move(text);
    }
}

}  // namespace

void GameOverPanelMM::onEnable()
{
    whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] { DoubleTheCoins(); });
}

void GameOverPanelMM::onDisable()
{
    reset(distanceText, "0 KM");
    reset(bestDistance, "O KM");
    reset(scoreText, "0");
    reset(bestScore, "0");
    reset(coinsText, "$ 0");
}

void GameOverPanelMM::onStart()
{
    restart->onClick.add(*this, [] { scenes().load(GlobalStringsContainer::LOADINGSCENENAME); });
    home->onClick.add(*this, [this] { goHome(); });
    TornelAdsHelperClass::LoadRewardedVideo();
    titleText->text = game().isLevelCompleted ? "MISSION COMPLETE" : "MISSION FAILED";

    const GlobalGameDataAsset& totals = globalProgress();
    distanceTravelled = totals.distanceTravelled;
    scoreCollected = totals.scoreCollected;
    coinsCollected = totals.coinsCollected;
    if (coinsCollected == 0)
        doubleCoinsParent->hide();
    start(tally());
}

Routine GameOverPanelMM::tally()
{
    // With the default wait of 1 second the three lines take 0.1 + 1 + 0.1 + 1 + 0.1 + 1 + 0.1 =
    // 3.4 seconds, and the buttons follow at 5.4.
    co_await seconds(betweenLines);
    co_await countLine(distanceText, toText(distanceTravelled) + " KMs");
    showBestDistance();
    co_await seconds(betweenLines);
    co_await countLine(coinsText, "$" + toText(coinsCollected));
    co_await seconds(betweenLines);
    co_await countLine(scoreText, toFixed(scoreCollected, 0));
    co_await seconds(betweenLines);

    gameOverPanel->get<Animator>()->setEnabled(false);
    co_await seconds(buttonsDelay);
    panelButtons->show();
    CustomAdsManager::ShowGPEndAd();
    // The title was chosen from isLevelCompleted in onStart, so the flags can go now. A tally that
    // does not get this far leaves both set.
    game().isLevelCompleted = false;
    game().isLevelFailed = false;
}

Routine GameOverPanelMM::countLine(Ref<ui::Text> line, std::string to)
{
    // The figure is done after 0.5 seconds, and by default it stands for as long again before the
    // line's first child appears. Each line's object needs that child.
    count(*line, std::move(to));
    co_await seconds(waitBeforeEveryTransition);
    line->object().child(0).show();
}

void GameOverPanelMM::showBestDistance()
{
    GlobalGameDataAsset& totals = globalProgress();
    const std::string best = toText(totals.highestDistance);
    // The mark is read and cleared in one step, so a record is counted up once. The tween is not
    // awaited: the coins line runs on meanwhile.
    if (std::exchange(totals.isHighestDistance, false))
        tweenText(*bestDistance, best + " KMs", recordCountTime, Untyped::Numerals).delay(recordDelay);
    else
        bestDistance->text = best;
}

void GameOverPanelMM::goHome()
{
    MainMenuManagerDunle& menu = *MainMenuManagerDunle::instance;
    menu.mainMenuUI.xpLevelManager->hide();
    menu.ButtonClicked("GarageBack");
    menu.mainMenuUI.garageObject->show();
    menu.EnableAllCanvases(true);
}

void GameOverPanelMM::WatchVideo()
{
    if (TornelAdsHelperClass::IsRewardedAvailable()) {
        TornelAdsHelperClass::ShowRewardedVideo();
    } else if (TornelAdsHelperClass::IsVideoAdAvailable()) {
        TornelAdsHelperClass::ShowVideoAd();
        // A plain video raises no reward event that this panel hears, so the coins are paid
        // directly.
        DoubleTheCoins();
    } else {
        doubleCoinsParent->hide();
        TornelAdsHelperClass::LoadRewardedVideo();
    }
}

void GameOverPanelMM::DoubleTheCoins()
{
    // Set before anything is paid, so a second event or press returns here.
    if (std::exchange(hasDoubled_, true))
        return;
    doubleCoinsButton->usable = false;
    doubleCoinsParent->hide();
    coinsText->object().get<DesignerTween>()->play();
    // For 40 coins the line counts up to $80, but only 40 are added to the profile, as this is the
    // second payment.
    count(*coinsText, "$" + toText(2 * coinsCollected));

    profile().addToCoins(coinsCollected);
    // The next visit to the menu has a new panel, and may come without a new ride.
    globalProgress().coinsCollected = 0;
}

}  // namespace pellion
