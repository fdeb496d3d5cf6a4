/*
 * Checks how the computer's riders ride, chase, die, drop the flag and come back. The first suite
 * runs in arenas 0, 1 and 2 and the other tests open an arena themselves. The usual course is to
 * add riders, force a state or a position, step the time and then read the match counters, the
 * rider's state or its navigation agent.
 */
#include "arena/trails/trail_and_collider_script.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "kits/waypoints/waypoint_manager.h"
#include "support/playfield_test.h"

namespace pellion {
namespace {

using AiRiderTest = PlayfieldTest;

class EveryArenaTest : public PlayfieldTest, public testing::WithParamInterface<const char*> {
protected:
    EveryArenaTest() { open(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Arenas, EveryArenaTest, testing::Values("0", "1", "2"));

TEST_P(EveryArenaTest, EachLegOfEachPathIsAStraightRideOverTheMesh)
{
    for (int number = 0; number < WaypointManager::pathCount(); ++number) {
        const std::vector<Vec3> points = WaypointManager::getPath(std::to_string(number))->positions();
        // Starting from the last point makes the first leg the one that closes the loop, so the
        // path is checked as a full circuit.
        Vec3 from = points.back();
        for (const Vec3& to : points) {
            const auto start = nearestNavigationPlace(from, 1);
            const auto end = nearestNavigationPlace(to, 1);
            ASSERT_TRUE(start && end);
            // A route of 2 points is only a start and an end; a third would mean a bend on the
            // way.
            EXPECT_EQ(start->surface->route(start->point, end->point).size(), 2) << to.x << ", " << to.z;
            // The ray reaches 1 straight down, so there must be ground of the default layer close
            // under the point.
            EXPECT_TRUE(physics::castRay(to, -worldUp, 1, maskOf(defaultLayer), physics::Triggers::Ignore));
            from = to;
        }
    }
}

TEST_P(EveryArenaTest, ALoneRiderKeepsScoringAndNeverDies)
{
    addRider();
    flags().spawnFlag(true);
    // The limit of 150 begins afresh for each goal, and the test ends at the first one missed.
    for (int goals = 1; goals <= 3; ++goals)
        ASSERT_TRUE(stepUntil(150, [&] { return match().aiScore == goals; }));
    EXPECT_EQ(match().enemiesKilled, 0);
}

TEST_F(AiRiderTest, AChaserKeepsClearOfItsOwnTrailHoweverThePlayerTurns)
{
    open();
    KestoAiVehicle& rider = addRider();
    rider.currentState = AIState::ChasingPlayer;
    // A kinematic body does not fall, so the player hangs at a height of 30 and only its heading
    // changes.
    player().rb->isKinematic = true;
    player().object().setPosition({0, 30, 0});
    for (int turn = 0; turn < 40; ++turn) {
        // 137 shares no factor with 360, so the 40 turns give 40 different headings.
        player().object().rotate({0, 137, 0});
        // The pauses run 0.5, 1.5, 2.5 and 3.5 seconds in turn, which makes 8 seconds a round and
        // 80 in all.
        stepSeconds(0.5f + static_cast<float>(turn % 4));
    }
    EXPECT_EQ(match().enemiesKilled, 0);
    // Staying alive by riding far away from the middle would not count.
    EXPECT_LT(std::hypot(rider.object().position().x, rider.object().position().z), 60);
}

TEST_F(AiRiderTest, DiesWhenThePlayerCutsAcrossItsNose)
{
    open();
    KestoAiVehicle& rider = addRider();
    flags().spawnFlag(true);
    flags().currentFlag->setPosition({0, 0.6f, 30});
    rider.currentState = AIState::ChasingFlag;
    stepSeconds(1.1f);
    // The two paths cross at the origin. The player starts 10 away at a speed of 22 and is there
    // after about 0.45 seconds, while the rider starts 13 short of the same place.
    rider.object().setPosition({0, 0.6f, -13});
    rider.object().setEuler({});
    player().object().setPosition({-10, 0.6f, 0});
    player().object().setEuler({0, 90, 0});
    player().rb->velocity = {22, 0, 0};
    player().motorbikeController->input.gas = true;
    stepSeconds(1.5f);

    EXPECT_EQ(rider.currentState, AIState::Dead);
    EXPECT_FALSE(player().isDead);
}

TEST_F(AiRiderTest, ADeadCarrierDropsTheFlagAndIsSwitchedOffUntilTheNextReset)
{
    open("1");
    KestoAiVehicle& rider = addRider();
    flags().spawnFlag(true);
    rider.triggeredFlag();
    ASSERT_EQ(roster().getVehicleWithFlag().get(), &rider);

    kill(rider);
    EXPECT_FALSE(flags().isFlagCaught);
    EXPECT_LT(glm::distance(flags().currentFlag->position(), rider.object().position()), 2);
    EXPECT_EQ(match().enemiesKilled, 1);
    // Orders the dead rider into a chase as well; the check for Dead further down shows that such
    // an order does not wake it.
    roster().setAllAiToState(AIState::ChasingPlayer, true);
    rider.object().setPosition({0, 0, 0});  // the wreck falls into the pit
    stepSeconds(6.2f);
    EXPECT_EQ(rider.currentState, AIState::Dead);
    EXPECT_FALSE(rider.object().isActive());

    flags().spawnFlag(true);
    roster().WaitForReset();
    // The wreck lay in the pit, so this shows that the reset also puts the rider back where it can
    // ride.
    EXPECT_TRUE(rider.navigationAgent->isOnMesh());
    stepSeconds(2.2f);
    EXPECT_TRUE(rider.isAiReady);
    EXPECT_GT(glm::length(rider.navigationAgent->velocity()), 1);
}

TEST_F(AiRiderTest, ARiderRevivedAsAWreckStaysOnAndTakesNoFlagUntilReady)
{
    open();
    KestoAiVehicle& rider = addRider();
    kill(rider);
    // The test above finds a wreck switched off by 6.2 seconds, so at 2 the reset meets one that
    // is still active. The 6 seconds stepped later bring the total to 8, past the time when the
    // old switch-off would have struck.
    stepSeconds(2);
    roster().WaitForReset();
    flags().spawnFlag(true);
    rider.triggeredFlag();
    EXPECT_FALSE(rider.isFlagCarrier);

    stepSeconds(6);
    EXPECT_TRUE(rider.object().isActive());
    EXPECT_TRUE(rider.tlc->isLaying());
}

TEST_F(AiRiderTest, ARiderThatWasOffTheMeshGetsItsDestinationLater)
{
    open();
    KestoAiVehicle& rider = addRider();
    flags().spawnFlag(true);
    rider.object().setPosition({0, 40, 0});
    rider.currentState = AIState::ChasingFlag;
    stepSeconds(1.1f);
    // At a height of 40 the rider is off the mesh, so no destination can have been set yet.
    EXPECT_FALSE(rider.navigationAgent->destination());

    rider.object().setPosition({0, 0.6f, 0});
    stepSeconds(1.1f);
    // The same wait now gives a destination, so the rider tries again after a failure.
    EXPECT_EQ(rider.navigationAgent->destination(), flags().currentFlag->position());
}

TEST_F(AiRiderTest, OneAnnouncerCountsTheStreakUntilThePlayersLivesChange)
{
    open();
    KestoAiVehicle& first = addRider();
    KestoAiVehicle& second = addRider();
    kill(first);
    kill(second);
    stepSeconds(3);
    // Both deaths go into the roster's one total, so 2 means that each was counted once.
    EXPECT_EQ(roster().totalCleanKills, 2);

    // Lowered directly, so the change in lives alone has to end the streak, without a death.
    --player().livesRemaining;
    stepSeconds(3);
    EXPECT_EQ(roster().totalCleanKills, 0);
}

}  // namespace
}  // namespace pellion
