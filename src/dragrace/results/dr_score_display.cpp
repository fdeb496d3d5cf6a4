/*
 * Adds up the race's coins, shows them line by line, pays them once and then offers the way out.
 * DisplayScores fixes the price and starts the routine; payment falls with the last bonus line,
 * ahead of the total and the buttons. Leaving early makes onDisable finish the same sum without
 * the display. The payment state guards both ends: it stops a second basic payment and lets a
 * rewarded video double the coins one time.
 */
#include "dragrace/results/dr_score_display.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/results/counting_text.h"
#include "dragrace/results/drag_race_ending_ui.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "riding/run/pellion_game_manager.h"
#include "services/advertising/ads_plugin.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

// Coins
constexpr float basePrice = 25;
constexpr float pricePerSecond = 3;
constexpr int perfectShiftBonus = 78;
constexpr int perfectStartBonus = 42;
constexpr int leastDecalBonus = 30;
constexpr int mostDecalBonus = 59;

constexpr float waitBeforeFirstLine = 1.5f;  // seconds

void pay(int coins)
{
    // A run in testing mode earns nothing; with no run at all the coins are paid as usual.
    const auto run = PellionGameManager::instance;
    if (!run || !run->TestingEnabled())
        profile().addToCoins(coins);
}

}  // namespace

void DRScoreDisplay::onEnable()
{
    whileEnabled(DragRaceController::PerfectShiftEvent, [this] { UpdatePerfectShift(); });
    whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] { DoubleCoins(); });
}

void DRScoreDisplay::onStart()
{
    const auto wire = [this](Ref<ui::Button> button, DRScoreDisplayBtn meaning) {
        button->onClick.add(*this, [this, meaning] { ButtonClicked(meaning); });
    };
    wire(homeButton, DRScoreDisplayBtn::HOME);
    wire(restartButton, DRScoreDisplayBtn::RESTART);
    wire(nextButton, DRScoreDisplayBtn::NEXT);
    wire(doubleCoinsButton, DRScoreDisplayBtn::DOUBLECOINS);
    if (unlockPanelCloseButton)
        unlockPanelCloseButton->onClick.add(*this, [this] { closeUnlockPanel(); });
    totalCoins = 0;
    TornelAdsHelperClass::LoadRewardedVideo();
}

void DRScoreDisplay::onDisable()
{
    // The sound manager outlives the scene.
    stopCoinCounter();

    // Quitting once the player is over the line still pays the race, though the podium has not yet come to the
    // prize or its lines have not all counted out.
    if (payment_ != Payment::Due)
        return;
    const auto ending = DragRaceEndingUI::instance;
    // scoreRace adds the price to the total, so it must not run again once counting has begun.
    if (!counting_ && ending && ending->scoreDisplayed)
        scoreRace();
    if (counting_) {
        // Picks up at the first line not yet added. Leaving after the perfect shifts were shown
        // adds the start and decal bonuses but not the shifts again.
        while (linesCounted_ < bonusLines)
            totalCoins += bonusOfLine(linesCounted_++);
        payTotal();
    }
}

void DRScoreDisplay::DisplayScores()
{
    scoreRace();
    start(UpdateScoreRoutine());
}

void DRScoreDisplay::scoreRace()
{
    // A 12-second race is worth 3 * 12 + 25 = 61 coins. The total takes whole coins, dropping any
    // fraction.
    racePrice = pricePerSecond * DragRaceEndingUI::instance->GetPlayerStats().GetTotalTimeToFinish() + basePrice;
    totalCoins += static_cast<int>(racePrice);
    const auto race = DragRaceController::instance;  // at quit, the scene may be taken down in any order
    // Kept in a field, so the start bonus can be worked out later without the race controller.
    perfectStart_ = race && race->isPerfectStart;
    // From here until payTotal, onDisable completes the sum if the screen goes away.
    counting_ = true;
}

Routine DRScoreDisplay::UpdateScoreRoutine()
{
    displayUI->show();
    co_await seconds(waitBeforeFirstLine);

    countOut(*racePriceText, toFixed(racePrice, 0), tweenDuration, easeType);
    co_await seconds(waitPerTween);

    // The order of these three calls must match the cases of bonusOfLine, which goes by a running
    // count and not by the label.
    addBonus(*perfectShiftsText);
    co_await seconds(waitPerTween);

    addBonus(*perfectStartText);
    co_await seconds(waitPerTween);

    addBonus(*decalBonusText);
    // Paid as soon as the last bonus is added, without waiting for its figure to count out.
    // Leaving during the waits that follow costs the player nothing.
    payTotal();
    co_await seconds(waitPerTween);

    showTotal();
    co_await seconds(waitPerTween);

    offerNavigation();
}

int DRScoreDisplay::bonusOfLine(int line) const
{
    switch (line) {
    case 0: return perfectShiftCount * perfectShiftBonus;
    case 1: return perfectStart_ ? perfectStartBonus : 0;
    // The upper end of the range is left out of the draw, so the 1 lets 59 come up. The draw
    // differs from call to call, which is why addBonus asks once and uses that number for both
    // label and total.
    default: return gameRandom().range(leastDecalBonus, mostDecalBonus + 1);
    }
}

void DRScoreDisplay::addBonus(ui::Text& line)
{
    const int coins = bonusOfLine(linesCounted_++);
    countOut(line, toText(coins), tweenDuration, easeType);
    totalCoins += coins;
}

void DRScoreDisplay::payTotal()
{
    pay(totalCoins);
    // Marks the sum as settled: onDisable then pays nothing more, and askForVideo starts to accept
    // presses.
    payment_ = Payment::Paid;
    counting_ = false;
}

void DRScoreDisplay::showTotal()
{
    // The earlier lines leave the rattle running into the next one; the total is the last figure,
    // so its end silences the sound.
    countOut(*totalCashText, toText(totalCoins), tweenDuration, easeType).onComplete(*this, stopCoinCounter);
}

void DRScoreDisplay::offerNavigation()
{
    navigationButtons->show();
    // A defeat leaves home and restart as the ways on.
    if (DragRaceEndingUI::instance->HasOpponentWon())
        nextButton->object().hide();

    TornelAdsHelperClass::ShowGPEndAd();
    // The unlock panel waits for an interstitial to close. The listener is kept so that
    // closeUnlockPanel can take it off again.
    if (const auto adverts = AdsPlugin::Instance())
        interstitialListener_ = adverts->InterstitalClosedEvent.add(*this, [this] { ShowUnlockPanel(); });
}

void DRScoreDisplay::ShowUnlockPanel()
{
    if (unlockPanel)
        unlockPanel->show();
}

void DRScoreDisplay::closeUnlockPanel()
{
    if (unlockPanel)
        unlockPanel->hide();
    if (!game().IsRaceNumberEven())
        return;
    // Taken off before the next advert is asked for, so that a later closing does not bring the
    // panel back.
    if (const auto adverts = AdsPlugin::Instance())
        adverts->InterstitalClosedEvent.remove(interstitialListener_);
    TornelAdsHelperClass::ShowCpAd();
}

void DRScoreDisplay::ButtonClicked(DRScoreDisplayBtn button)
{
    switch (button) {
    case DRScoreDisplayBtn::HOME: scenes().load(GlobalStringsContainer::MAINMENU); break;
    case DRScoreDisplayBtn::RESTART: scenes().load(scenes().activeName()); break;
    case DRScoreDisplayBtn::NEXT:
        // HOME loads the same scene; this flag is what tells the two apart.
        globalProgress().loadLadderModeByDefault = true;
        scenes().load(GlobalStringsContainer::MAINMENU);
        break;
    case DRScoreDisplayBtn::DOUBLECOINS: askForVideo(); break;
    }
}

void DRScoreDisplay::askForVideo()
{
    // Before payment the total is still incomplete, and after doubling there is nothing left to
    // earn. A press while a video is awaited passes, so the player can try again if that one was
    // not completed.
    if (payment_ == Payment::Due || payment_ == Payment::Doubled)
        return;
    if (!TornelAdsHelperClass::IsRewardedAvailable()) {
        // With no video ready, one is requested and the state stays as it is, so a later press can
        // still succeed.
        TornelAdsHelperClass::LoadRewardedVideo();
        return;
    }
    // Set before the video is shown, because DoubleCoins ignores a completion that nobody here was
    // waiting for.
    payment_ = Payment::AwaitingVideo;
    TornelAdsHelperClass::ShowRewardedVideo();
}

void DRScoreDisplay::DoubleCoins()
{
    // Drops rewards asked for elsewhere, and a second completion of the same video.
    if (payment_ != Payment::AwaitingVideo)
        return;
    payment_ = Payment::Doubled;
    // The first half was paid by payTotal, so the same sum goes in again before the shown total is
    // doubled: 289 paid earlier, 289 now, 578 on the label.
    pay(totalCoins);
    totalCoins *= 2;
    showTotal();
    doubleCoinsUI->hide();
    rewardClaimedObject->show();
}

}  // namespace pellion
