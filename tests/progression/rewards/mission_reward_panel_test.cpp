/*
 * Checks what reaching a rider level brings: a level panel, followed by a bike panel if that level
 * has a bike. The level is written and its event raised by hand, so no ride is needed.
 */
#include "content/rewards/bike_unlock_panels.h"
#include "progression/rewards/mission_reward_panel.h"
#include "progression/xp/xp_level_script.h"
#include "support/services_test.h"

namespace pellion {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class MissionRewardPanelTest : public ServicesTest {
protected:
    void reachRideLevel(int level)
    {
        build([](SceneObject& root) { addRiderLevelPanels(ui::Builder(root).canvas("canvas")); });
        // The panels must be built and the level written before the event, which is what makes
        // them appear.
        progress().xPLevelData.currentXPLevel = level;
        XPLevelScript::XPUpgraded.raise(true);
        stepSeconds(2.5f);
    }
};

TEST_F(MissionRewardPanelTest, ALevelUnlocksItsBikeForGoodAndPaysNothing)
{
    const int coins = gameState().getCurrentCoins();
    reachRideLevel(3);
    EXPECT_THAT(ui::visibleTexts(), IsSupersetOf({"300", "1"}));
    tap("nextLevelReachedPanelOkButton");
    stepSeconds(0.5f);
    tap("bikeUnlockedPanelOkButton");
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());

    relaunch();
    EXPECT_TRUE(manager().GetBikeByXpLevel(3)->unlocked);
    // Unlocking survives the relaunch but does not switch the rider to the new bike.
    EXPECT_EQ(progress().selectedBikeIndex, 0);
    EXPECT_EQ(gameState().getCurrentCoins(), coins);
}

TEST_F(MissionRewardPanelTest, ALevelWithoutABikeOffersNone)
{
    reachRideLevel(7);
    tap("nextLevelReachedPanelOkButton");
    EXPECT_THAT(ui::visibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace pellion
