/*
 * Ends a race early by raising the finish events by hand, then follows the outcome to the result
 * screen, the purse and the saved progress. The fixture has already raced for two seconds when a
 * test begins, so clocks and scores hold real values. Raising an event stands in for reaching the
 * flag, and the tests then wait for the display that the ending brings up.
 */
#include "dragrace/race_test.h"
#include "dragrace/results/dr_score_display.h"
#include "dragrace/results/stats_ui.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

class Results : public RaceTest {
protected:
    Results()
    {
        open();
        launch();
        stepSeconds(2);
    }

    static DRScoreDisplay& score() { return *ending().scoreDisplay; }
};

TEST_F(Results, TheFirstContactWithTheFlagHolds)
{
    CarControllerAI::FinishLineTriggeredEvent.raise();
    const float time = ending().opponentStats.totalTimeToFinish;
    stepSeconds(1);
    CarControllerPlayer::FinishLineTriggeredEvent.raise();
    // The opponent crosses again a second later, and neither this nor the player's late arrival
    // may change its time or the winner.
    CarControllerAI::FinishLineTriggeredEvent.raise();
    EXPECT_EQ(ending().opponentStats.totalTimeToFinish, time);
    EXPECT_TRUE(ending().opponentWon);
    EXPECT_FALSE(ending().playerWon);

    stepUntil([] { return score().displayUI->isActive(); });
    EXPECT_EQ(progress().dragRaceData.totalBeatedOppoents, 0);
    EXPECT_EQ(ending().opponentUI->playerNameText->text, "") << "no opponent was chosen on the ladder";
}

TEST_F(Results, PaysTheTruncatedPriceAndBonusesAndIgnoresAVideoThatItDidNotAskFor)
{
    const int coins = gameState().getCurrentCoins();
    // The clock is set before the finish event so that the price comes from a known time.
    ending().timer = 10.3f;
    score().perfectShiftCount = 3;
    race().isPerfectStart = true;
    CarControllerPlayer::FinishLineTriggeredEvent.raise();
    stepUntil([] { return score().displayUI->isActive(); });
    // No video was requested, so these two signals, one during the tally and one after it, must
    // add no coins.
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    stepSeconds(4);
    TornelAdsHelperClass::rewardedCompleteEvent.raise();

    // The price lies between 55 and 56: its label rounds up to 56, but the sum counts 55. The
    // decal bonus is read from its label because the test does not fix it.
    const int total = 55 + 234 + 42 + std::stoi(score().decalBonusText->text);
    EXPECT_EQ(score().racePriceText->text, "56");
    EXPECT_EQ(score().totalCashText->text, std::to_string(total));
    EXPECT_EQ(gameState().getCurrentCoins(), coins + total);
    EXPECT_EQ(ending().playerUI->timeToHundredText->text, "0.000s");
}

TEST_F(Results, AWinIsOnTheDiskAsSoonAsTheRaceIsComplete)
{
    CarControllerPlayer::FinishLineTriggeredEvent.raise();
    stepSeconds(3);
    EXPECT_FLOAT_EQ(Time::scale(), 0.15f);
    stepUntil([] { return race().finishDisplay->isActive(); });
    EXPECT_EQ(Time::scale(), 1);

    // Nothing is stepped between the finish display and the relaunch, so the win must have been
    // saved by then.
    relaunch();
    EXPECT_EQ(progress().dragRaceData.totalBeatedOppoents, 1);
}

}  // namespace
}  // namespace pellion
