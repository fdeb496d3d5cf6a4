/*
 * Checks that rewards granted for a rider level outlast the running game, and that the reward
 * panel's play button follows the reward now on show. The fixture opens the menu first, because
 * the unlock manager is found there.
 */
#include "engine/ui/controls/button.h"
#include "progression/rewards/unlock_manager_based_on_xp_level.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

class RewardGrantingTest : public MenuTest {
protected:
    RewardGrantingTest() { openMenu(); }

    // Looked up on each call, so it can be used again after a relaunch.
    static RewardsBasedOnEnvironment& rewards() { return *manager().GetCurrentEnvironmentRewards(); }

    Ref<UnlockManagerBasedOnXpLevel> unlocks() const { return findComponent<UnlockManagerBasedOnXpLevel>(); }
};

TEST_F(RewardGrantingTest, GrantedRewardsOutliveAKilledGame)
{
    // One above the number of rewards, which is enough for all of them to be due.
    const int lastLevel = static_cast<int>(rewards().rewardsList.size()) + 1;
    progress().currentXPLevel = lastLevel;
    unlocks()->UpdateUnlockingButNotEnablePanel();
    // The test asks for no save, so granting the rewards or leaving the menu must have written
    // them.
    scenes().load("GameplayNew");
    stepFrames(2);

    relaunch();
    EXPECT_EQ(progress().currentXPLevel, lastLevel);
    EXPECT_TRUE(rewards().AreAllRewardsClaimed());
    const std::vector<BikeModel>& bikes = manager().garageData.bikes;
    EXPECT_TRUE(bikes.at(rewards().GetReward(RewardType::BIKE)->bikeIndex).unlocked);
    const PN_Reward& engine = *rewards().GetReward(RewardType::ENGINE);
    EXPECT_EQ(bikes.at(engine.bikeIndex).GetEngineUpgradeValue(), engine.engineUpgradeValue);
}

TEST_F(RewardGrantingTest, PlayNowLeadsOnlyToTheRewardThatIsShown)
{
    const CurrentStageype environment = progress().selectedEnvironment;
    unlocks()->EnableRewardPanel({.rewardType = RewardType::ENVIRONMENT, .stageToUnlock = CurrentStageype::SNOW}, true);
    // The second panel replaces the first without a press in between. A handler left over from the
    // first would select SNOW.
    unlocks()->EnableRewardPanel(
        {.rewardType = RewardType::GAMEMODE, .gameModeToUnlock = SelectedMainModeType::ENDLESS}, true);
    unlocks()->playNowButton->onClick.raise();
    stepFrames();
    EXPECT_EQ(shownScreens(), "mainModeSelection");
    EXPECT_EQ(progress().selectedEnvironment, environment);
}

}  // namespace
}  // namespace pellion
