/*
 * Checks how a reward acts on the game: a bike skin selects its bike only if that is unlocked, and
 * a claimed rider skin is put back on its material at launch.
 */
#include "engine/render/material.h"
#include "progression/rewards/reward_effects.h"
#include "support/game_test.h"

namespace pellion {
namespace {

class RewardEffectsTest : public GameTest {
protected:
    static PN_Reward& firstReward(RewardType type)
    {
        return *manager().GetCurrentEnvironmentRewards()->GetReward(type);
    }
};

TEST_F(RewardEffectsTest, ASkinSelectsItsBikeOnlyIfThatIsOwned)
{
    const PN_Reward skin{.rewardType = RewardType::BIKESKIN, .bikeIndex = 2};
    applyReward(skin);
    EXPECT_EQ(progress().selectedBikeIndex, 0);

    manager().garageData.bikes[2].unlocked = true;
    applyReward(skin);
    EXPECT_EQ(progress().selectedBikeIndex, 2);
}

TEST_F(RewardEffectsTest, AClaimedSkinIsWornAgainAfterARestart)
{
    PN_Reward& suit = firstReward(RewardType::RIDERSKIN);
    suit.isClaimed = true;
    // With the texture blanked, finding the new one after the relaunch proves that loading put it
    // there. The reward is looked up again afterwards, as suit refers to the earlier data.
    suit.matToChange->setTexture(property::mainTexture, nullptr);
    manager().SaveData();

    relaunch();
    const PN_Reward& loaded = firstReward(RewardType::RIDERSKIN);
    EXPECT_EQ(loaded.matToChange->texture(property::mainTexture), loaded.newTexture);
}

}  // namespace
}  // namespace pellion
