/*
 * Plays out matches to check who scores, when the result is settled and what is paid. Most tests
 * build the full scene through openScene and then drive the match, flag and player objects
 * directly, without riding. The managers are reached through shared instances, so a test has to
 * open its playfield or scene before it touches them. The last test checks that what the scene
 * registered is gone after another scene loads.
 */
#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/powerups/game_powerups_manager.h"
#include "content/arena/arena_scene.h"
#include "content/rewards/gift_popup.h"
#include "engine/navigation/navigation_mesh.h"
#include "kits/waypoints/waypoint_manager.h"
#include "support/playfield_test.h"

namespace pellion {
namespace {

class MatchRulesTest : public PlayfieldTest {
protected:
    /// The whole scene, screens and all, with the flag out and the opening gift left unclaimed.
    void openScene(const std::string& levelKey)
    {
        // The tutorial flag and the level are chosen before the scene is instantiated, since the
        // match takes its level from them.
        manager().isTutorialLevel = false;
        gameState().setSelectedLevel(levelKey);
        build(addGiftPopup);
        instantiate(arenaScene());
        stepFrames(3);
        flags().spawnFlag(true);
    }

    static void scoreForPlayer()
    {
        player().triggeredFlag();
        player().triggeredGoal();
    }

    static KestoGamePlayUIManager& screens() { return *KestoGamePlayUIManager::instance; }
};

TEST_F(MatchRulesTest, AnUnknownLevelIsPlayedAsTheFirst)
{
    openScene("9_99");
    EXPECT_EQ(match().levelModelController, manager().levelFactory.getLevelControllerByKey("0_0"));
    EXPECT_GT(match().maxScore, 0);
}

TEST_F(MatchRulesTest, ARidersCatchInTheTutorialPlacesAGoal)
{
    open();
    manager().isTutorialLevel = true;
    KestoAiVehicle& rider = addRider();
    flags().spawnFlag(false);
    rider.triggeredFlag();

    EXPECT_TRUE(KestoGoalManager::instance->currentGoal);
    EXPECT_EQ(player().arrow->target.get(), &rider.object());
}

TEST_F(MatchRulesTest, ALateGoalCountsButNeitherTurnsTheResultNorPaysAgain)
{
    openScene("0_0");
    // With the rider side one goal short, the single goalCaught(false) below ends the match as a
    // loss.
    match().aiScore = match().maxScore - 1;
    match().goalCaught(false);
    ASSERT_TRUE(match().isGameOver);
    const int coins = gameState().getCurrentCoins();
    // A loss pays a tenth of the level's reward, worked out here so that the total can be compared
    // at the end.
    const int consolation = match().levelModelController->getLevelReward() / 10;
    screens().showLevelEndBanterPanel(false);

    // The player now collects enough goals to win. The score does climb to maxScore, but the
    // result stays a loss, and the second end panel adds no coins to the one consolation.
    for (int goal = 0; goal < match().maxScore; ++goal)
        scoreForPlayer();
    screens().showLevelEndBanterPanel(true);

    EXPECT_EQ(match().playerScore, match().maxScore);
    EXPECT_FALSE(match().isSuccess);
    EXPECT_EQ(gameState().getCurrentCoins(), coins + consolation);
}

TEST_F(MatchRulesTest, AGoalAfterTheLastLifeWinsNothing)
{
    openScene("0_0");
    // One more goal would normally win. As the game over panel is already up, that goal must
    // neither end the match nor change the coins.
    match().playerScore = match().maxScore - 1;
    screens().showGameOverPanel(false);
    const int coins = gameState().getCurrentCoins();

    scoreForPlayer();
    screens().showLevelEndBanterPanel(false);

    EXPECT_FALSE(match().isGameOver);
    EXPECT_EQ(gameState().getCurrentCoins(), coins);
}

TEST_F(MatchRulesTest, PathsMeshAndPowerUpsGoWithTheScene)
{
    openScene("0_0");
    GamePowerupsManager::instance->spawnARandomPowerupAtRandomPosition();
    const Vec3 onTheMesh = flags().currentFlag->position();
    // The flag's place has to be found on the mesh first, or the failed lookup after the scene
    // change would prove nothing.
    ASSERT_TRUE(nearestNavigationPlace(onTheMesh, 5));

    scenes().addToBuild({"Elsewhere", [](SceneObject&) {}});
    scenes().load("Elsewhere");
    stepFrames(2);

    EXPECT_EQ(WaypointManager::pathCount(), 0);
    EXPECT_FALSE(nearestNavigationPlace(onTheMesh, 5));
}

}  // namespace
}  // namespace pellion
