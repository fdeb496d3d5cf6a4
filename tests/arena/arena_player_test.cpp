/*
 * Checks what happens to the player in the arena: nitro, equipment, trails, portals, pits,
 * shields, power-ups and the pointer on the screen. The helpers of the fixture put the player in
 * touch with a flag, a portal or the pit, and step time where contact needs it. Tests change
 * positions and counters directly, then compare the player's own state with what the game state
 * has stored.
 */
#include "arena/hazards/portal_handler.h"
#include "arena/hud/look_at_two_d_ui.h"
#include "arena/powerups/game_powerups_manager.h"
#include "arena/powerups/generic_powerup.h"
#include "arena/trails/trail_and_collider_script.h"
#include "arena/trails/trail_block.h"
#include "content/arena/grounds/arena_props.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "kits/waypoints/waypoint_manager.h"
#include "support/playfield_test.h"

namespace pellion {
namespace {

class ArenaPlayerTest : public PlayfieldTest {
protected:
    void takeFlag()
    {
        flags().spawnFlag(true);
        player().triggeredFlag();
    }

    void touchPortal()
    {
        SceneObject& portal = instantiate(portalTemplate(), player().object().position() + worldRight, fromEuler({}));
        stepFrames(3);
        // Removed at once, so that it cannot strike again while the test goes on.
        portal.destroy();
    }

    void fallIntoThePit()
    {
        // Only works in an arena with a pit at its middle, which is why the tests that use it open
        // "1".
        player().object().setPosition({0, 0.6f, 0});
        stepSeconds(1);
    }
};

TEST_F(ArenaPlayerTest, NitroIsLentAndRefundedOnce)
{
    // Brings the stock to exactly 250, whatever it held before. Opening the arena then lends 100
    // of it to the bike and leaves 150.
    gameState().addToNitro(250 - gameState().getCurrentNitro());
    open();
    EXPECT_EQ(player().motorbikeController->nitro, 100);
    EXPECT_EQ(gameState().getCurrentNitro(), 150);

    // Only whole units go back, so 40.7 returns 40 and the stock rises from 150 to 190. The second
    // refund must add nothing.
    player().motorbikeController->nitro = 40.7f;
    spawner().refundNitro();
    spawner().refundNitro();
    EXPECT_EQ(gameState().getCurrentNitro(), 190);

    // Leaves 30 in the stock, less than a full load, so the bike gets those 30 and the stock drops
    // to 0.
    gameState().addToNitro(-160);
    spawner().fillNitro();
    EXPECT_EQ(player().motorbikeController->nitro, 30);
    EXPECT_EQ(gameState().getCurrentNitro(), 0);

    // Hiding the scene has to refund as well, or nitro still on the bike would be lost on leaving.
    scene_->hide();
    EXPECT_EQ(gameState().getCurrentNitro(), 30);
}

TEST_F(ArenaPlayerTest, UnknownEquipmentIsReplacedByTheFirst)
{
    gameState().setEquippedCar("Bike_77");
    gameState().setEquippedPlayer("Rider_77");
    open();
    EXPECT_EQ(player().object().name, "Bike_0");
    EXPECT_EQ(player().rider, player().riders.front());
}

TEST_F(ArenaPlayerTest, ALivingRidersTrailCostsALifeAndDropsTheFlagThere)
{
    open();
    const KestoAiVehicle& rider = addRider();
    const int storedLives = gameState().getCurrentLives();
    takeFlag();
    rideIntoTrailOf(rider);

    ASSERT_TRUE(player().isDead);
    EXPECT_FALSE(flags().isFlagCaught);
    EXPECT_LT(glm::distance(flags().currentFlag->position(), player().object().position()), 2);

    stepSeconds(2.5f);
    EXPECT_FALSE(player().isDead);
    EXPECT_TRUE(player().isInvulnerable);
    // The player enters with 3 lives. The death costs one here and one in the stored count.
    EXPECT_EQ(player().livesRemaining, 2);
    EXPECT_EQ(gameState().getCurrentLives(), storedLives - 1);
    EXPECT_LT(angleBetween(player().object().up(), worldUp), 0.1f);
}

TEST_F(ArenaPlayerTest, PassesItsOwnTrail)
{
    open();
    player().object().setPosition({0, 0.6f, 0});
    // Turns the bike so sharply that it keeps circling over the trail it has just laid.
    player().motorbikeController->turnRate = 200;
    player().motorbikeController->input = {.steer = 1, .gas = true};
    stepSeconds(8);
    EXPECT_FALSE(player().isDead);
    // Rules out a bike that stayed alive only because it had been brought to a stop.
    EXPECT_GT(player().motorbikeController->speed(), 20);
}

TEST_F(ArenaPlayerTest, PassesTheTrailOfARiderLyingDead)
{
    open();
    KestoAiVehicle& rider = addRider();
    stepSeconds(1);
    // Picks a block that is active and older than 1, so the test does not rest on one that was
    // only just laid.
    const auto standing = std::ranges::find_if(rider.tlc->colliderPool, [](const auto& block) {
        return block->isActive() && block->template get<TrailCollider>()->age() > 1;
    });
    ASSERT_NE(standing, rider.tlc->colliderPool.end());
    // Copied before the kill, so the place is known whatever becomes of the block.
    const Vec3 wall = (*standing)->position();

    kill(rider);
    player().object().setPosition(wall);
    stepFrames(3);
    EXPECT_FALSE(player().isDead);
}

TEST_F(ArenaPlayerTest, ACarrierLostOnATrailRevivesEveryRiderBeforeTheFlagFalls)
{
    open();
    KestoAiVehicle& killer = addRider();
    KestoAiVehicle& wreck = addRider();
    kill(wreck);
    // Long enough for the wreck to be switched off, which is what the revival below has to undo.
    stepSeconds(6.5f);
    ASSERT_FALSE(wreck.object().isActive());

    takeFlag();
    ASSERT_TRUE(KestoGoalManager::instance->currentGoal);
    stepSeconds(2.5f);  // the chase began with a fresh trail
    rideIntoTrailOf(killer);
    ASSERT_TRUE(player().isDead);
    EXPECT_TRUE(wreck.object().isActive());
    EXPECT_EQ(wreck.currentState, AIState::Waypoints);
    EXPECT_FALSE(flags().isFlagCaught);
    EXPECT_TRUE(flags().currentFlag->isActive());
    EXPECT_FALSE(KestoGoalManager::instance->currentGoal);

    // Revived, the wreck rides again with a trail that kills.
    stepSeconds(8.5f);
    // Both conditions are asserted before the ride, because a shield still running or a trail not
    // yet laid would leave the player alive for another reason.
    ASSERT_FALSE(player().isInvulnerable);
    ASSERT_TRUE(wreck.tlc->isLaying());
    rideIntoTrailOf(wreck);
    EXPECT_TRUE(player().isDead);
}

TEST_F(ArenaPlayerTest, AShieldOrTheTutorialStopsAPortalButNotAPit)
{
    open("1");
    // The two protections are tried one at a time, first the tutorial without a shield and then a
    // shield without the tutorial.
    manager().isTutorialLevel = true;
    touchPortal();
    manager().isTutorialLevel = false;
    player().setPlayerInvulnerable(6);
    touchPortal();
    EXPECT_FALSE(player().isDead);

    takeFlag();
    // The shield of 6 seconds has only just begun, so it is still up when the pit kills.
    fallIntoThePit();
    EXPECT_TRUE(player().isDead);
    EXPECT_FALSE(KestoGoalManager::instance->currentGoal);
    // A flag lost in the pit goes back to its spawning point, not to the place of death as it does
    // on a trail.
    EXPECT_EQ(flags().currentFlag->position(), flags().SpawningPoint->position());

    stepSeconds(9);
    // After 9 seconds the player is back at riding height and the shield is over, so the next
    // portal must kill.
    EXPECT_NEAR(player().object().position().y, 0.6f, 0.01f);
    touchPortal();
    EXPECT_TRUE(player().isDead);
}

TEST_F(ArenaPlayerTest, ANewShieldOutlastsTheOldOnesCoolDown)
{
    open();
    player().setPlayerInvulnerable(2);
    stepSeconds(1);
    // Given at second 1, this shield runs to second 6, while the first would have ended at 2. The
    // checks fall at 5.8, when it must still hold, and at 6.7, when it must be gone.
    player().setPlayerInvulnerable(5);
    stepSeconds(4.8f);
    EXPECT_TRUE(player().isInvulnerable);
    stepSeconds(0.9f);
    EXPECT_FALSE(player().isInvulnerable);
    EXPECT_FALSE(player().invulnerableParticle->isActive());
}

TEST_F(ArenaPlayerTest, NobodyDiesOrPaysALifeAfterTheEnd)
{
    open("1");
    const int storedLives = gameState().getCurrentLives();
    touchPortal();
    // The match ends between the death and the moment the life would be charged, so the stored
    // count must stay as it was.
    match().isGameOver = true;
    stepSeconds(3);
    EXPECT_EQ(gameState().getCurrentLives(), storedLives);

    // Brings the player back to life, so that the pit meets one who could still die.
    player().respawn();
    fallIntoThePit();
    EXPECT_FALSE(player().isDead);
}

TEST_F(ArenaPlayerTest, PowerUpsNeverShareAPointAndTakeEffectWhenTouched)
{
    open();
    GamePowerupsManager& powerups = *GamePowerupsManager::instance;
    // Makes more tries than the path has points. Ending with exactly one power-up for each
    // waypoint shows that taken points are refused.
    for (int i = 0; i < 300; ++i)
        powerups.spawnARandomPowerupAtRandomPosition();
    ASSERT_EQ(powerups.allSpawnedPowerups.size(), WaypointManager::getPath("0")->waypoints.size());

    for (const PowerUpType type : {PowerUpType::life, PowerUpType::shield}) {
        const auto isOfType = [&](const auto& powerup) { return powerup->powerUpType == type; };
        const Vec3 point = (*std::ranges::find_if(powerups.allSpawnedPowerups, isOfType))->powerupPosition;
        player().object().setPosition(point);
        stepFrames(3);
        EXPECT_TRUE(powerups.checkPositionClashOfPowerup(point));
    }
    // One more than the 3 lives at the start.
    EXPECT_EQ(player().livesRemaining, 4);
    EXPECT_TRUE(player().isInvulnerable);
}

TEST_F(ArenaPlayerTest, PortalsOpenAheadOfTheBikeAndCloseAgain)
{
    open();
    const auto handler = scene_->getInChildren<PortalHandler>();
    handler->setEnabled(true);
    stepSeconds(60);
    // The lower bound shows that portals open, the upper one that they do not pile up over the 60
    // seconds.
    EXPECT_GE(handler->object().childCount(), 1);
    EXPECT_LE(handler->object().childCount(), 9);
    EXPECT_NEAR(handler->pos.z, 100, 45);
}

TEST_F(ArenaPlayerTest, TheHudPointerTurnsByTheAngleBetweenThePlayerAndItsTarget)
{
    SceneObject& rider = createObject("rider");
    SceneObject& target = createObject("target");
    auto& pointer = createObject("pointer").add<LookAtTwoDUI>();
    stepFrames();
    // With neither reference set, the pointer must keep its rotation of zero.
    EXPECT_EQ(pointer.object().euler(), Vec3(0));
    pointer.player = rider;
    pointer.toLookAt = target;
    // The angle lies between the two positions seen as directions from the origin, not along the
    // line from rider to target. With the rider at (0, 0, 10), a target at (0, 0, 5) gives 0 and
    // one at (5, 0, 0) gives 90. The angle has no sign, so (-1, 0, -1), on the other side, gives
    // 135 and not -135.
    for (const auto& [to, angle] :
         {std::pair{Vec3(0, 0, 5), 0.0f}, {Vec3(5, 0, 0), 90.0f}, {Vec3(-1, 0, -1), 135.0f}}) {
        rider.setPosition({0, 0, 10});
        target.setPosition(to);
        stepFrames();
        EXPECT_NEAR(pointer.object().euler().z, angle, 0.01f) << to.x << ", " << to.z;
    }
}

}  // namespace
}  // namespace pellion
