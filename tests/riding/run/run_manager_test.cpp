/*
 * Checks how a run is set up and how it ends: checkpoints, sun and rain at the start, then the
 * buttons, payments and revives after a loss. Level and progress are filled in before the ride is
 * opened, because they decide what the scene builds. Endings are driven by pressing the run's
 * buttons by name, and the outcome is read from the flags, coins and records that remain once the
 * menu is reached.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using RunManager = RideTest;
using enum SelectedMainModeType;

TEST_F(RunManager, AFinishLineLevelGetsEvenlySpacedCheckpointsAndAMarkForEach)
{
    level.totalMissions = {{.missionObjectiveType = MissionObjectiveType::FINISHLINE, .missionProgressToComplete = 1}};
    level.totalCheckPoints = 3;
    startRide(CAREER);

    std::vector<float> places;
    for (const auto& checkpoint : run().stageDataClass.checkPointTransformsList)
        places.push_back(checkpoint->position().z);
    // Three checkpoints divide the course into four equal parts of 250.
    EXPECT_EQ(places, (std::vector<float>{250, 500, 750}));

    const auto sliders = hud().progressUI->getAllInChildren<ui::Slider>();
    // The first slider follows the bike and one more stands for each checkpoint. The last mark
    // sits at 750 of 1000, hence the fraction of 0.75.
    ASSERT_EQ(sliders.size(), 4u);
    EXPECT_NEAR(sliders[0]->value(), player().object().position().z, 1);
    EXPECT_FLOAT_EQ(sliders[3]->fraction(), 0.75f);
}

// Evening has sun in the desert but not in the city, so the mood alone does not decide. The rain
// effect follows the mood and nothing else.
TEST_F(RunManager, TheSunShinesByDayAndInTheDesertEvening)
{
    struct Case {
        CurrentStageype environment;
        ModeType mood;
        bool shines;
    };
    for (const auto& [environment, mood, shines] :
         {Case{CurrentStageype::CITY, ModeType::SUNNY, true}, Case{CurrentStageype::CITY, ModeType::EVENING, false},
          Case{CurrentStageype::DESERT, ModeType::EVENING, true},
          Case{CurrentStageype::DESERT, ModeType::RAIN, false}}) {
        progress().selectedEnvironment = environment;
        level.modeType = mood;
        openRide();
        EXPECT_EQ(run().stageDataClass.directionalLight->isRunning(), shines) << nameOf(environment) << nameOf(mood);
        EXPECT_EQ(run().stageDataClass.rainParticles->isActive(), mood == ModeType::RAIN);
    }
}

TEST_F(RunManager, WaysOutThatNoScreenLeadsToLeaveTheirFlagsAndPayOnce)
{
    struct Case {
        const char* button;
        bool completed;
        bool failed;
        bool leadsOn;
    };
    for (const auto& [button, completed, failed, leadsOn] :
         {Case{"ReviveVideo", false, true, false}, Case{"RewardOK", true, false, true}}) {
        startRide();
        loseEveryLife();
        // The values show the rounding: the distance 2.47 is recorded as 2.5, and the score 95.2
        // as 96, which is upwards because the nearest whole number would be 95.
        player().distance = 2.47f;
        player().score = 95.2f;
        // Read anew in each round, since the coins paid in the first are still there in the
        // second.
        const int coins = gameState().getCurrentCoins();
        run().ButtonClicked(button);
        // The second press comes before any frame has run, so the payment must be guarded at once
        // and not by the change of scene.
        run().ButtonClicked(button);
        stepFrames();

        EXPECT_TRUE(isInMenu());
        EXPECT_EQ(manager().isLevelCompleted, completed);
        EXPECT_EQ(manager().isLevelFailed, failed);
        EXPECT_EQ(manager().loadGameplayAfterGameOver, leadsOn);
        EXPECT_EQ(gameState().getCurrentCoins(), coins + 790);
        EXPECT_FLOAT_EQ(progress().distanceTravelled, 2.5f);
        EXPECT_EQ(progress().scores.endlessModeHighScore, 96);
    }
}

TEST_F(RunManager, NextRidesTheFollowingLevelAndAfterTheLastGoesToTheMenu)
{
    // The index counts from zero and CurrentLevel from one. With ten levels, index 8 is level 9,
    // and Next leads to level 10, the last.
    selectLevel(CurrentStageype::BEACH, progress().totalLevels - 2);
    openRide(CAREER);
    run().ButtonClicked("Next");
    stepFrames(2);
    EXPECT_EQ(run().CurrentLevel(), progress().totalLevels);

    run().ButtonClicked("Next");
    stepFrames();
    EXPECT_TRUE(isInMenu());
}

// The reward event is shared by whatever shows a video, so a raise without the offer's own request
// must leave the wreck as it is.
TEST_F(RunManager, AVideoThatTheOfferDidNotAskForRevivesNobody)
{
    startRide();
    loseEveryLife();
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    EXPECT_TRUE(player().IsPlayerCrashed());
}

TEST_F(RunManager, AFailureThatFreezesTimeStillComesToItsOffer)
{
    startRide();
    run().LevelFailed();
    EXPECT_EQ(Time::scale(), 0);
    // Game time stands at scale zero here, so the offer has to be timed by a clock that ignores
    // the scale.
    stepSeconds(5.5f);
    EXPECT_TRUE(hud().revivePanel->isActive());
}

TEST_F(RunManager, TheClockStandsWhileAReviveIsOnOffer)
{
    level.levelTime = 3;
    startRide(TIMETRIAL);
    parkCar(0, 10, 180);
    // Eight seconds far exceed the level's three. Had the clock run on during the offer, the ride
    // would be over and the menu open.
    stepSeconds(8);
    // An assertion, because the revive below makes sense only while the ride is still there.
    ASSERT_FALSE(isInMenu());

    run().ButtonClicked("ReviveCoins");
    stepSeconds(1);
    EXPECT_GT(player().GetTime(), 0.5f);
    EXPECT_GT(player().speed, 50);
}

}  // namespace
}  // namespace pellion
