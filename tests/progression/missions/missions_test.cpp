/*
 * Tests missions from their wording, through the rows that count them, to the list that ends a
 * level. The row tests make rows from templates and raise the game's shared events by hand, then
 * read each row's record or text. The list tests start a ride instead, so that pausing, losing
 * lives and completing the level go through the running game.
 */
#include "bike/rig/bike_controller.h"
#include "content/ride/mission_rows.h"
#include "engine/storage/preferences.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "progression/missions/gp_mission_item.h"
#include "progression/missions/mission_texts.h"
#include "progression/missions/mission_widgets.h"
#include "progression/missions/pause_mission_item.h"
#include "riding/pickups/road_pickup.h"
#include "riding/run/level_end_triggers.h"
#include "riding/run/pellion_game_manager.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using enum MissionObjectiveType;
using Player = MV_PlayerHandler;

// Naming a vehicle kind also sets the flag that demands it, so the two cannot disagree in these
// tests.
MissionToComplete mission(MissionObjectiveType objective, float target, VEHICLETYPE kind = VEHICLETYPE::NONE)
{
    return {.requiresSpecificVehicle = kind != VEHICLETYPE::NONE,
            .missionObjectiveType = objective,
            .requiredVehicleType = kind,
            .missionProgressToComplete = target};
}

TEST(MissionTexts, AMissionIsWordedInItsOwnUnit)
{
    struct Case {
        MissionToComplete mission;
        float progress;
        // Headline, tally, sentence and progress, parted by bars. The last part is two texts run
        // together.
        const char* wordings;
    };
    // The tally and the progress round differently: a score of 95.6 is 95 in the first and 96 in
    // the second, and 4.6 seconds stay 4.6 in the first but become 5 in the second.
    const Case cases[] = {
        {mission(DRIVETODISTANCE, 2.5f), 1.26f, "DISTANCE 2.5 KMs|1.3/2.5|RIDE 2.5 KMs|1.3 KMs / 2.5 KMs"},
        {mission(HIGHSPEED, 10), 4.6f, "HIGH SPEED 10 SEC|4.6/10|DRIVE ON HIGH SPEED FOR 10 SEC|5 SEC / 10 SEC"},
        {mission(SCORE, 15000), 95.6f, "SCORE 15000 POINTS|95/15000|GET 15000 SCORE|96 / 15000"},
        {mission(OVERTAKECARS, 10), 4, "OVERTAKE ANY 10 CARS|4/10|OVERTAKE ANY 10 CARS|4 CARS / 10"},
        {mission(NEARMISS, 3, VEHICLETYPE::BUS), 1, "NEAR MISS 3 BUS|1/3|NEAR MISS 3 BUS|1 BUS / 3"},
    };
    // Copies each case, since the progress is written into the record.
    for (auto [record, progress, wordings] : cases) {
        record.currentProgress = progress;
        const auto [current, total] = missionProgressTexts(record);
        EXPECT_EQ(missionHeadline(record) + "|" + missionTally(record) + "|" + missionSentence(record) + "|" + current +
                      total,
                  wordings);
    }
}

class MissionRowTest : public GameTest {
protected:
    static GPMissionItem& hudRow(MissionToComplete record)
    {
        GPMissionItem& row = *instantiate(hudRowTemplate()).get<GPMissionItem>();
        // Each row gets a record of its own, so that what one row counts shows neither in another
        // nor in the table of cases.
        row.SetItem(std::make_shared<MissionToComplete>(record));
        return row;
    }

    static float progressOf(const MissionItem& row) { return row.currentMissionData->currentProgress; }

    static void pickUp(PickupToCollect type)
    {
        RoadPickup pickup;
        pickup.type = type;
        RoadPickup::OnPickupTriggerEvent.raise(pickup);
    }
};

TEST_F(MissionRowTest, EachObjectiveCountsItsOwnEventsAndNoOthers)
{
    using enum VEHICLETYPE;
    // The totals follow from the events raised below. Overtakes come to 2 + 3 = 5, and the row
    // with a target of 4 stops there. Three of the marked cars are buses and one is a taxi. During
    // the wheelie there are two overtakes, one of them marked as a bus. A chase that names no
    // vehicle counts nothing.
    const std::pair<MissionToComplete, float> cases[] = {
        {mission(FINISHLINE, 1), 1},
        {mission(OVERTAKECARS, 9), 5},
        {mission(OVERTAKECARS, 4), 4},
        {mission(OVERTAKECARS, 2, BUS), 3},
        {mission(CHASE, 9, TAXI), 1},
        {mission(CHASE, 9), 0},
        {mission(WHEELIEOVERTAKE, 9), 2},
        {mission(WHEELIEOVERTAKE, 9, BUS), 1},
        {mission(DRIVETODISTANCE, 9), 1.5f},
        {mission(BLOCKEDTRAFFIC, 9), 1.5f},
        {mission(SCORE, 900), 250},
        {mission(NEARMISS, 9, BUS), 1},
        {mission(ONCOMINGNEARMISS, 9), 2},
        {mission(POLICEBADGE, 9), 1},
        {mission(WHEELIE, 9), Time::step},
        {mission(HIGHSPEED, 9), 2 * Time::step},
        {mission(WRONGWAY, 9), 3 * Time::step},
    };
    std::vector<Ref<GPMissionItem>> rows;
    for (const auto& [record, expected] : cases)
        rows.push_back(hudRow(record));
    stepFrames();

    const auto overtake = [](int cars, std::initializer_list<VEHICLETYPE> markedCars) {
        for (int i = 0; i < cars; ++i)
            Player::OnGenericOverTake.raise();
        for (const VEHICLETYPE kind : markedCars)
            Player::OnSpecificOverTake.raise(kind);
    };
    // The first group of overtakes falls within the wheelie and the second after it, which is what
    // tells the wheelie rows from the plain ones.
    BikeController::OnWheelieEvent.raise(true);
    overtake(2, {BUS, TAXI});
    BikeController::OnWheelieEvent.raise(false);
    overtake(3, {BUS, BUS});
    for (const bool isOn : {true, false, true})
        Player::OnHighSpeed.raise(isOn);
    // Each true is worth one time step and a false nothing, so these four make three steps, and
    // the three high-speed events above make two.
    for (const bool isOn : {true, false, true, true})
        Player::OnWrongWay.raise(isOn);
    Player rider;
    Player::OnNearMiss.raise(rider, 100, NearMissSide::Left);
    Player::OnComingNearMiss.raise(true);
    Player::OnComingNearMiss.raise(true);
    Player::OnDistanceTraveled.raise(1.5f);
    Player::OnScoreUpdated.raise(250);
    // Must leave the badge row alone, which is why that row expects 1 and not 2.
    pickUp(PickupToCollect::COINS);
    pickUp(PickupToCollect::BADGE);
    FinishPointScript::OnFinishPointTriggeredEvent.raise(LevelCompletedResult::COMPLETE);

    // The row's text is printed on a mismatch, to tell which mission it was.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(progressOf(*rows[i]), cases[i].second) << rows[i]->missionText->text;
}

TEST_F(MissionRowTest, AComboIsFollowedUpAndDownUntilItMeetsItsTargetOnce)
{
    int completions = 0;
    GPMissionItem::OnMissionComplete.add(world_, [&] { ++completions; });
    const GPMissionItem& row = hudRow(mission(COMBO, 5));
    // The combo is shown as it rises and falls, but 6 leaves the text at 1/5, since passing the
    // target does not meet it. Exactly 5 does, and the drop to 0 afterwards changes nothing.
    for (const auto& [combo, shown] : {std::pair{3, "3/5"}, {1, "1/5"}, {6, "1/5"}, {5, "<s>5/5"}, {0, "<s>5/5"}}) {
        Player::OnCombo.raise(combo);
        EXPECT_EQ(row.missionProgressText->text, shown);
    }
    EXPECT_EQ(completions, 1);

    // A target of zero is met as soon as the row is set, without an event.
    hudRow(mission(WHEELIE, 0));
    EXPECT_EQ(completions, 2);
}

TEST_F(MissionRowTest, SkippingCostsMoreOnLaterLevels)
{
    progress().currentLevel = 2;
    // Adds the difference, which may be negative, to bring the balance to exactly the price
    // expected below. Skipping must then leave 0.
    gameState().addToCoins(900 - gameState().getCurrentCoins());
    PauseMissionItem& row = *instantiate(listRowTemplate()).get<PauseMissionItem>();
    row.SetItem(std::make_shared<MissionToComplete>(mission(NEARMISS, 4)), false);
    stepFrames();
    EXPECT_EQ(row.skipCoinsText->text, "900");

    row.skipMission->onClick.raise();
    EXPECT_EQ(gameState().getCurrentCoins(), 0);
    EXPECT_TRUE(row.missionCompleteObject->isActive());
    EXPECT_FALSE(row.skipMission->object().isActive());
    EXPECT_EQ(preferences().getInt("Completed"), 1);
}

TEST_F(MissionRowTest, TheFillShowsTheMeanProgressAndNothingForNoMissions)
{
    SceneObject& widget = createObject("fill");
    const auto& image = widget.add<ui::Image>();
    widget.add<SetFillAmountBasedOnCompletedMissions>();
    // With no missions there is no mean to take, and the fill must stay at 0.
    stepSeconds(1);
    EXPECT_EQ(image.fillAmount, 0);

    // The first mission is half done with 2 of 4, and a target of zero counts as done, so the mean
    // is (0.5 + 1) / 2 = 0.75.
    manager().levelDetails->totalMissions = {mission(NEARMISS, 4), mission(WHEELIE, 0)};
    manager().levelDetails->totalMissions[0].currentProgress = 2;
    // The missions changed while the widget was on show, so it is shown afresh before the new fill
    // is awaited.
    widget.hide();
    widget.show();
    stepSeconds(2.1f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
}

class MissionListTest : public RideTest {
protected:
    MissionListTest()
    {
        PellionGameManager::OnAllMissionsCompleteEvent.add(world_, [this] { ++levelEnds_; });
    }

    // A count and not a flag, so that a level ending twice would be noticed.
    int levelEnds_ = 0;
};

TEST_F(MissionListTest, TheLastMissionEndsTheLevelThreeRealSecondsLater)
{
    level.totalMissions = {mission(OVERTAKECARS, 1), mission(ONCOMINGNEARMISS, 1)};
    startRide(SelectedMainModeType::CAREER);
    Player::OnGenericOverTake.raise();
    // Longer than the delay before a level ends, so the silence shows that one mission of two is
    // not enough.
    stepSeconds(4);
    EXPECT_FALSE(isGhost() || ui::isShown("levelCompletePopup"));

    Player::OnComingNearMiss.raise(true);
    EXPECT_TRUE(isGhost());
    // The pause proves that the delay runs on real time: nothing has ended after 2.9 seconds, and
    // the level has after 3.1.
    run().ButtonClicked("Pause");
    stepSeconds(2.9f);
    EXPECT_EQ(levelEnds_, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(levelEnds_, 1);
    EXPECT_TRUE(manager().isLevelCompleted);
}

TEST_F(MissionListTest, OneRideProgressOutlastsAPauseButNotTheLastLife)
{
    // All three count the same overtake. It completes the second, while the first and third stay
    // at 1 of 5, and only the first two have to be done in one ride.
    level.totalMissions = {mission(OVERTAKECARS, 5), mission(OVERTAKECARS, 1), mission(OVERTAKECARS, 5)};
    level.totalMissions[0].needsToCompletedInOneRide = true;
    level.totalMissions[1].needsToCompletedInOneRide = true;
    startRide(SelectedMainModeType::CAREER);
    Player::OnGenericOverTake.raise();

    run().ButtonClicked("Pause");
    stepFrames(5);
    EXPECT_TRUE(ui::isShown("OVERTAKE ANY 5 CARS IN ONE RIDE"));
    EXPECT_TRUE(ui::isShown("1 CARS"));
    EXPECT_FALSE(ui::isShown("skipMission"));
    run().ButtonClicked("Resume");
    stepFrames(5);
    EXPECT_EQ(level.totalMissions[0].currentProgress, 1);

    loseEveryLife();
    // Only the unfinished one-ride mission starts again. The second keeps its progress because it
    // was complete, the third because it may be spread over several rides.
    EXPECT_EQ(level.totalMissions[0].currentProgress, 0);
    EXPECT_EQ(level.totalMissions[1].currentProgress, 1);
    EXPECT_EQ(level.totalMissions[2].currentProgress, 1);
}

TEST_F(MissionListTest, AnEndlessRideHasNoMissions)
{
    level.totalMissions = {mission(OVERTAKECARS, 1)};
    startRide(SelectedMainModeType::ENDLESS);
    Player::OnGenericOverTake.raise();
    // One overtake would meet this mission and end a career level within this time.
    stepSeconds(4);
    EXPECT_EQ(levelEnds_, 0);
}

TEST_F(MissionListTest, TheWheelieButtonBeckonsUntilItIsHeld)
{
    level.totalMissions = {mission(WHEELIE, 5)};
    startRide(SelectedMainModeType::CAREER);
    const auto beckoning = hud().wheelieButton->object().get<DesignerTween>();
    EXPECT_TRUE(beckoning->isPlaying());
    // The press alone must stop the tween, long before the mission's target of 5 is reached.
    hud().wheelieButton->onPress.raise();
    stepFrames();
    EXPECT_FALSE(beckoning->isPlaying());
}

}  // namespace
}  // namespace pellion
