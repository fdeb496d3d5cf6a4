/*
 * Drives the panel that tallies a finished ride and offers to double its coins for a video. The
 * fixture fills in the ride's progress; a test then sets outcome flags or ad settings, builds the
 * panel and steps five seconds, so the count-up has ended before the texts are read. Payouts are
 * measured against the coin balance taken when the fixture was built. The last test covers two
 * components that hide their own object.
 */
#include "content/menu/ride_results.h"
#include "progression/results/game_over_panel_mm.h"
#include "progression/results/results_switches.h"
#include "services/advertising/ads_plugin.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "support/services_test.h"

namespace pellion {
namespace {

using testing::IsSupersetOf;

class GameOverPanelTest : public ServicesTest {
protected:
    GameOverPanelTest()
    {
        progress().distanceTravelled = 2.4f;
        progress().highestDistance = 3.5f;
        // Expected on the panel as 96, so cutting off the fraction instead of rounding would fail.
        progress().scoreCollected = 95.6f;
        progress().coinsCollected = 80;
    }

    GameOverPanelMM& showTally()
    {
        const auto addPanel = [](SceneObject& root) {
            addRideResults(ui::Builder(root).canvas("xpScreen")).panel.object().show();
        };
        GameOverPanelMM& panel = *build(addPanel).getInChildren<GameOverPanelMM>();
        stepSeconds(5);
        return panel;
    }

    int earned() const { return gameState().getCurrentCoins() - coinsBefore_; }

private:
    int coinsBefore_ = gameState().getCurrentCoins();
};

TEST_F(GameOverPanelTest, ItCountsUpTheRideAndThenForgetsItsOutcome)
{
    manager().isLevelFailed = true;
    const GameOverPanelMM& panel = showTally();
    EXPECT_THAT(ui::visibleTexts(), IsSupersetOf({"MISSION FAILED", "2.4 KMs", "3.5", "$80", "96", "RESTART"}));
    EXPECT_FALSE(manager().isLevelFailed);
    panel.object().hide();

    manager().isLevelCompleted = true;
    // The flag changes how the record of 3.5 is written: a bare "3.5" without it, "3.5 KMs" with
    // it.
    progress().isHighestDistance = true;
    showTally();
    EXPECT_THAT(ui::visibleTexts(), IsSupersetOf({"MISSION COMPLETE", "3.5 KMs"}));
    EXPECT_FALSE(manager().isLevelCompleted || progress().isHighestDistance);
}

TEST_F(GameOverPanelTest, ARidesCoinsAreDoubledOnceHoweverManyVideosFollow)
{
    addServices();
    AdsPlugin::Instance()->initiliazePlugin(true);
    const GameOverPanelMM& panel = showTally();
    tap("doubleCoinsButton");
    // The tap alone pays nothing.
    EXPECT_EQ(earned(), 0);
    stepSeconds(8);
    EXPECT_EQ(panel.coinsText->text, "$160");

    // Neither a repeated event nor a fresh panel for the same ride may pay again. The balance
    // grows by the extra 80 alone; a second payout would make it 160.
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    panel.object().hide();
    showTally();
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    EXPECT_EQ(earned(), 80);
}

TEST_F(GameOverPanelTest, AnInterstitialStandsInForTheVideoAndDoublesAtOnce)
{
    configuration().advertising.rewardedAdUnitId = "";
    configuration().advertising.videoInterstial = "house-interstitial";
    GameOverPanelMM& panel = showTally();
    addServices();
    AdsPlugin::Instance()->initiliazePlugin(true);
    stepSeconds(3);

    // No time is stepped before the check, so the coins must be credited within this call.
    panel.WatchVideo();
    EXPECT_EQ(earned(), 80);
}

TEST_F(GameOverPanelTest, WithoutAVideoTheOfferIsWithdrawn)
{
    showTally();
    // No ad services were added, so the tap has no video to start.
    tap("doubleCoinsButton");
    EXPECT_FALSE(ui::isShown("doubleCoinsButton"));
    EXPECT_EQ(earned(), 0);
}

TEST_F(GameOverPanelTest, ASwitchedObjectHidesAgainAsItIsShown)
{
    SceneObject& waitsForResult = createObject("waitsForResult");
    SceneObject& next = createObject("next");
    waitsForResult.add<DisableObjectIfGameOver>();
    next.add<DisableButtonIfMaximumLevelReached>();
    EXPECT_TRUE(waitsForResult.isActive() && next.isActive());

    progress().CanUpdateXpAfterLevelComplete = true;
    progress().currentLevel = progress().totalLevels - 1;
    for (SceneObject* object : {&waitsForResult, &next}) {
        // The components act as their object is shown, so each is hidden and shown again once the
        // conditions hold.
        object->hide();
        object->show();
        EXPECT_FALSE(object->isActive()) << object->name;
    }
}

}  // namespace
}  // namespace pellion
