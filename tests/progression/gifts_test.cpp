/*
 * Builds the coin-doubling offer of a results panel by hand and drives it through the events for
 * earned coins, a finished video and the end of a ride. What matters is their order, judged by how
 * far the balance has risen since the fixture was made.
 */
#include "content/theme/builder.h"
#include "progression/gifts/double_coins_script.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_over_panel.h"
#include "riding/run/pellion_game_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "support/services_test.h"

namespace pellion {
namespace {

class GiftsTest : public ServicesTest {
protected:
    GiftsTest() { addServices(); }

    int coinsGained() const { return gameState().getCurrentCoins() - coinsAtFirst_; }

    // Initialised before the constructor's body, so this is the balance from before the services
    // are added.
    const int coinsAtFirst_ = gameState().getCurrentCoins();
};

TEST_F(GiftsTest, OnlyTheFirstVideoAfterTheGameOverDoublesTheCoins)
{
    Ref<DoubleCoinsScript> script;
    Ref<MV_PlayerHandler> player;
    build([&](SceneObject& root) {
        const auto panel = ui::Builder(root).canvas("results");
        script = panel.add<DoubleCoinsScript>();
        script->doubleCoinsUI = panel.group("offer");
        script->rewardClaimedText = panel.group("claimed").hidden();
        script->rewardCoinTextParent = panel.group("reward");
        script->doubleCoinsButton = panel.videoButton("double", "X2");
        script->doubleCoinsText = panel.number("doubled", "");
        script->totalCoinsText = panel.number("total", "");
        player = panel.group("bike").hidden().add<MV_PlayerHandler>();
    });

    MV_GameOverPanel::coinsUpdatedEvent.raise(120);
    // The 120 coins are known by now, but the game is not over, so this video must pay nothing.
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    EXPECT_EQ(coinsGained(), 0);

    PellionGameManager::OnGameOver.raise(*player, LevelCompletedResult::CRASHED);
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    EXPECT_EQ(coinsGained(), 120);
    // Twice the ride's 120, whereas the balance has risen by 120 only, despite two videos.
    EXPECT_EQ(script->totalCoinsText->text, "240");
    EXPECT_TRUE(script->rewardClaimedText->isActive());
}

}  // namespace
}  // namespace pellion
