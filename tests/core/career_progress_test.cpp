/*
 * Checks the rules of the player's progress: which levels open, how scores become records, what
 * bikes and rewards change, and how saved choices are cleared. The tests set fields of progress()
 * directly, call the manager, and read back progress, level data or the garage, which share one
 * game state within a test. The last part checks the shipped tables against one another and tries
 * the experience and opponent ladders on their own small data.
 */
#include "engine/render/material.h"
#include "support/game_test.h"

namespace pellion {
namespace {

using CareerProgressTest = GameTest;
using enum CurrentStageype;

TEST_F(CareerProgressTest, OnlyWinningTheNewestLevelOpensAnother)
{
    selectLevel(DESERT, 0);
    // The win at level 0 marks it won, opens level 1 and moves the selection there.
    manager().UnlockNextLevel(DESERT);
    EXPECT_EQ(progress().currentLevel, 1);
    EXPECT_TRUE(manager().levelData.GetIfDesertLevelWon(0));
    EXPECT_TRUE(manager().levelData.GetLevelDetailsByID(1)->isUnlocked);

    selectLevel(DESERT, 0);
    // Level 0 is no longer the newest, so winning it again neither moves the selection nor opens a
    // third level. The highway count shows that environments advance separately.
    manager().UnlockNextLevel(DESERT);
    EXPECT_EQ(progress().currentLevel, 0);
    EXPECT_EQ(progress().desertModeUnlockedLevels, 2);
    EXPECT_EQ(progress().highwayModeUnlockedLevels, 1);
}

TEST_F(CareerProgressTest, NothingOpensPastTheLastLevel)
{
    // Levels are numbered from 0, so 11 is the last of twelve.
    selectLevel(SNOW, 11);
    // Twenty calls are more than the levels left to open, so the count has to stop at its limit.
    for (int i = 0; i < 20; ++i) {
        manager().UnlockNextLevelOfCurrentEnvironment();
    }
    manager().UnlockNextLevel(SNOW);

    EXPECT_EQ(progress().snowModeUnlockedLevels, 12);
    EXPECT_EQ(progress().currentLevel, 11);
    EXPECT_TRUE(manager().levelData.GetIfSnowLevelWon(11));
    // Snow is followed by the beach again: the environments form a ring.
    manager().SelectNextEnvironment();
    EXPECT_EQ(manager().GetSelectedEnvironment(), BEACH);
}

TEST_F(CareerProgressTest, AScoreRaisesTheRecordsOfItsModeAndItsWayAndLowersNone)
{
    progress().scores = {.endlessModeHighScore = 50, .twoWayHighScore = 60};
    progress().selectedGameMode = SelectedMainModeType::ENDLESS;
    manager().levelDetails->wayType = WayType::TwoWay;
    // The fraction is cut off, not rounded: 52.9 becomes 52. That beats the endless record of 50
    // but leaves the two-way record of 60 alone.
    progress().scoreCollected = 52.9f;
    manager().UpdateScore();
    EXPECT_EQ(manager().GetHighScore(ScoreType::ENDLESS), 52);
    EXPECT_EQ(manager().GetHighScore(ScoreType::TWOWAY), 60);

    progress().selectedGameMode = SelectedMainModeType::DRAGRACE;
    progress().scoreCollected = 70;
    // A drag race does not touch the endless record, yet the level is still two-way, so 70
    // replaces 60 there. The one-way record stays at 0.
    manager().UpdateScore();
    EXPECT_EQ(manager().GetHighScore(ScoreType::ENDLESS), 52);
    EXPECT_EQ(manager().GetHighScore(ScoreType::TWOWAY), 70);
    EXPECT_EQ(manager().GetHighScore(ScoreType::ONEWAY), 0);
}

TEST_F(CareerProgressTest, BadgeAndVehicleMissionsCountInTheCareerOnlyAndBlockersEverywhere)
{
    using enum MissionObjectiveType;
    manager().levelDetails->totalMissions = {
        {.missionObjectiveType = POLICEBADGE},
        {.missionObjectiveType = BLOCKEDTRAFFIC},
        {.requiresSpecificVehicle = true, .missionObjectiveType = CHASE, .requiredVehicleType = VEHICLETYPE::TAXI}};
    EXPECT_TRUE(manager().isPickupMission());
    EXPECT_EQ(manager().GetRequiredVehicleType(), VEHICLETYPE::TAXI);

    // The same missions are still in the list. Outside the career the pickup and vehicle queries
    // ignore them, while the blocker query does not.
    progress().selectedGameMode = SelectedMainModeType::ENDLESS;
    EXPECT_FALSE(manager().isPickupMission());
    EXPECT_EQ(manager().GetRequiredVehicleType(), VEHICLETYPE::NONE);
    EXPECT_TRUE(manager().isBlockersMission());
}

TEST_F(CareerProgressTest, TheMenuXpLevelRisesWithOpenLevelsUntilTheRewardsRunOut)
{
    progress().currentXPLevel = 3;
    EXPECT_FALSE(manager().CanUpgradeXP());
    // One more open level is enough to allow the upgrade from level 3.
    manager().UnlockNextLevelOfCurrentEnvironment();
    EXPECT_TRUE(manager().CanUpgradeXP());
    manager().GetCurrentEnvironmentRewards()->ClaimAllRewards();
    EXPECT_FALSE(manager().CanUpgradeXP());
}

TEST_F(CareerProgressTest, FreeUnlocksTakeNoCoinsAndLeaveTheDailyRewardsBikeToIt)
{
    GarageDataAsset& garage = manager().garageData;
    const int price = garage.bikes[4].bikePrice;
    // Adding the difference brings the purse to exactly the price of bike 4, whatever it held. The
    // coin check below compares with the same sum, so it would show any payment.
    gameState().addToCoins(price - gameState().getCurrentCoins());
    garage.SetCurrentBikeToNewUnlockedBike();
    manager().UnlockBikeByIndex(3);
    EXPECT_EQ(garage.GetTotalUnlockedBikes(), 4);
    EXPECT_EQ(progress().selectedBikeIndex, 4);
    EXPECT_EQ(gameState().getCurrentCoins(), price);

    manager().UnlockDailyRewardBikeByIndex(3);
    manager().UpgradeBikeEngine(3, 10);
    // The same upgrade twice leaves 10 and not 20, so repeating it does not pile up.
    manager().UpgradeBikeEngine(3, 10);
    EXPECT_EQ(manager().GetSelectedBikeEngineUpgrade(), 10);
}

TEST_F(CareerProgressTest, ClearingLocksAndRepricesAndTakesOffTheRidersSkin)
{
    GarageDataAsset& garage = manager().garageData;
    const PN_Reward& suit = *manager().GetCurrentEnvironmentRewards()->GetReward(RewardType::RIDERSKIN);
    suit.UpdateMaterialBasedOnIndex();
    // Makes sure that the skin is really on; otherwise the check after clearing would pass without
    // anything being taken off.
    EXPECT_NE(garage.riderMaterial->texture(), garage.riderDefaultTexture);
    manager().UnlockBikeByIndex(6);

    manager().ClearData();
    EXPECT_EQ(garage.riderMaterial->texture(), garage.riderDefaultTexture);
    EXPECT_EQ(garage.GetTotalUnlockedBikes(), 1);
    EXPECT_EQ(garage.bikes[6].bikePrice, 15000);
    EXPECT_EQ(progress().selectedBikeIndex, 0);
    EXPECT_EQ(progress().controllerSettings.throttle, THROTTLE::MANUAL);
    for (const LevelDetailsPtr& level : *manager().levelData.GetLevelDetailsBasedOnSelectedEnvironment()) {
        EXPECT_NE(level->modeType, ModeType::EVENING);
        // After clearing, the first level is the one left open.
        EXPECT_EQ(level->isUnlocked, level->levelID == 0);
    }
}

TEST_F(CareerProgressTest, TheShippedTablesFitTogether)
{
    for (const CurrentStageype stage : {BEACH, CITY, DESERT, SNOW}) {
        for (int i = 0; i < progress().totalLevels; ++i) {
            // A level's position in its table must equal its ID, since levels are looked up both
            // ways.
            EXPECT_EQ(selectLevel(stage, i).levelID, i) << nameOf(stage);
        }
    }
    EXPECT_EQ(manager().garageData.bikeMaterials.size(), manager().garageData.bikes.size());
    for (const PN_Reward& reward : manager().GetCurrentEnvironmentRewards()->rewardsList) {
        const bool isSkin = reward.rewardType == RewardType::BIKESKIN || reward.rewardType == RewardType::RIDERSKIN;
        // A skin needs both a new texture and a material to put it on. Other rewards must not
        // carry the pair.
        EXPECT_EQ(reward.newTexture && reward.matToChange, isSkin) << reward.rewardText;
        EXPECT_TRUE(manager().GetCurrentEnvironmentRewards()->GetRewardSprite(reward).texture()) << reward.rewardText;
        // std::ssize is signed, so a negative index compares as smaller and passes here.
        EXPECT_LT(reward.bikeIndex, std::ssize(manager().garageData.bikes)) << reward.rewardText;
    }
}

TEST(XPLevelData, ATotalOnAThresholdBelongsToTheLevelAboveIt)
{
    XPLevelData xp{.totalXPLevels = {0, 1000, 3000, 6000}};
    // The calls add up, and -1 means no new level. 999 stays below 1000; one more makes 1000 and
    // gives level 2; 2000 more makes 3000 and gives level 3. Another 3000 reaches 6000, the last
    // threshold, and gives no further level.
    EXPECT_EQ(xp.GetXPLevelIfUpgraded(999), -1);
    EXPECT_EQ(xp.GetXPLevelIfUpgraded(1), 2);
    EXPECT_EQ(xp.GetXPLevelIfUpgraded(2000), 3);
    EXPECT_EQ(xp.GetXPLevelIfUpgraded(3000), -1);
}

TEST(DragRaceData, OnlyBeatingTheNextOpponentClimbsTheLadder)
{
    // Opponents count from 0, so with five beaten the next one has index 5. Beating number 2 again
    // leaves the total at 5.
    DragRaceData ladder{.selectedOpponentIndex = 2, .totalBeatedOppoents = 5};
    ladder.OpponentBeated();
    EXPECT_EQ(ladder.totalBeatedOppoents, 5);
    ladder.selectedOpponentIndex = 5;
    ladder.OpponentBeated();
    EXPECT_EQ(ladder.totalBeatedOppoents, 6);
}

}  // namespace
}  // namespace pellion
