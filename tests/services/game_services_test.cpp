/*
 * Signs in, reports scores and achievements, then replaces the manager and checks that the screens
 * still show the results. The first press signs in without opening the standings.
 */
#include "services/game_services/game_services_manager.h"
#include "support/services_test.h"

namespace pellion {
namespace {

using GameServicesTest = ServicesTest;
using testing::Contains;

TEST_F(GameServicesTest, TheFirstPressSignsInAndTheScreensShowTheBestOfEveryRun)
{
    const GameServiceIds& ids = configuration().gameServices;
    addServices();
    GameServicesManager::ShowLeaderboardUI();
    EXPECT_FALSE(ui::isShown("standingsPanel"));
    EXPECT_EQ(preferences().getString("PlayerName"), "Rider");

    // The score doesn't fit in 32 bits, and the lower one after it must not replace it.
    GameServicesManager::AddScoreToLeaderboard(ids.leaderboard_max_distance, 5'000'000'000);
    GameServicesManager::AddScoreToLeaderboard(ids.leaderboard_max_distance, 7);
    GameServicesManager::UnlockAchievement(ids.achievement_thirteen);
    // Revealing an achievement that is already unlocked must not take it back.
    GameServicesManager::RevealAcievement(ids.achievement_thirteen);

    GameServicesManager::Instance()->object().destroy();
    // Lets the old manager go before its successor is added.
    stepFrames();
    addServices();
    GameServicesManager::SignInUser();
    GameServicesManager::ShowLeaderboardUI();
    EXPECT_THAT(ui::visibleTexts(), Contains("5000000000"));
    tap("closeStandingsButton");
    EXPECT_FALSE(ui::isShown("standingsPanel"));
    GameServicesManager::ShowAchiementUI();
    EXPECT_THAT(ui::visibleTexts(), Contains("UNLOCKED").Times(1));
}

}  // namespace
}  // namespace pellion
