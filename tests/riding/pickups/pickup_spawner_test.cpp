/*
 * Checks what the spawner puts on the road: badges, blockers, mission cars, checkpoints and
 * power-ups. Most tests call one spawn method directly and then ride through the result; the first
 * lets the timed spawning run by itself. Objects are reused after being collected or hidden, so
 * the tests also check that a returning object is ready for use. The spawner's lists and settings
 * are read through out().
 */
#include "engine/render/effects/particle_emitter.h"
#include "riding/pickups/pickup_spawner.h"
#include "riding/pickups/road_pickup.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_car.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using enum MissionObjectiveType;

class Spawner : public RideTest {
protected:
    static PickupSpawner& spawner() { return *findComponent<PickupSpawner>(); }
    // A reference into the spawner, so a test can also change its stock, as the blocker test does.
    static SpawnerSettings& out() { return spawner().spawnerSettings; }

    void rideThrough(const SceneObject& thing)
    {
        // Sets the bike 10 short of the thing on the same x, so that riding straight on must hit
        // it.
        player().object().setPosition({thing.position().x, 0, thing.position().z - 10});
        ridePast(thing);
    }
};

TEST_F(Spawner, BadgesGoBeforeBlockersAndAllEndsWithTheMissions)
{
    level.totalMissions = {{.missionObjectiveType = BLOCKEDTRAFFIC, .missionProgressToComplete = 9},
                           {.missionObjectiveType = POLICEBADGE, .missionProgressToComplete = 9}};
    startRide(SelectedMainModeType::CAREER);
    cruise(50, 5);
    spawner().GetPlayer(player());
    stepSeconds(11);
    // The blocker mission is listed first, yet the badge is the one that comes out.
    EXPECT_TRUE(out().spawnedBlockers.empty());
    EXPECT_TRUE(out().spawnPowerUpsList.empty()) << "the first level has none";
    ASSERT_EQ(out().spawnedPickups.size(), 1u);

    const auto badge = out().spawnedPickups.front();
    rideThrough(*badge);
    EXPECT_TRUE(out().spawnedPickups.empty());
    stepSeconds(3);
    ASSERT_EQ(out().spawnedPickups.size(), 1u);
    EXPECT_TRUE(badge->get<Collider>()->isRunning()) << "a reused badge can be collected again";

    spawner().DisableAllPickups(LevelCompletedResult::COMPLETE);
    // The same 11 seconds that brought the first badge must now bring nothing.
    stepSeconds(11);
    EXPECT_FALSE(badge->isActive());
    EXPECT_FALSE(out().checkPointList.at(0)->isActive());
}

TEST_F(Spawner, AMissionCarThatWasRemovedComesBackMarkedAndMobileOnItsOwnSide)
{
    level.wayType = WayType::TwoWay;
    level.totalMissions = {{false, true, CHASE, VEHICLETYPE::TAXI, 3}};
    startRide(SelectedMainModeType::CAREER);
    spawner().SpawnTraffic();
    stepFrames();
    const auto car = out().carsList.at(0)->get<MV_TrafficCar>();

    for (int round = 0; round < 8; ++round) {
        // Puts the car in the state of one that was stopped and removed; the next spawn has to
        // undo both.
        car->immobilized = true;
        car->object().hide();
        spawner().SpawnTraffic();
        ASSERT_TRUE(car->object().isActive());
        EXPECT_FALSE(car->immobilized);
        EXPECT_TRUE(car->carProminentScript->isArrowActive);
        // Lines from 2 up are the car's own side on a two-way road. The rounds are repeated
        // because the line may differ at each spawn.
        EXPECT_GE(car->currentLine, 2);
        EXPECT_EQ(car->object().position().x, out().lines.at(car->currentLine)->position().x);
    }
}

TEST_F(Spawner, ACheckpointGivesItsTimeOnceAndLeavesNoParticlesBehind)
{
    startRide(SelectedMainModeType::TIMETRIAL);
    const std::size_t emitters = findComponents<ParticleEmitter>().size();
    cruise(100);
    spawner().SpawnCheckPoints();
    const float before = player().TimeLeft();
    rideThrough(*out().checkPointList.at(0));
    // The gain may lie between 29 and 30: the clock keeps running while the bike covers the last
    // stretch, so a bonus of 30 arrives slightly reduced.
    EXPECT_NEAR(player().TimeLeft() - before, 29.5f, 0.5f);
    // The one extra emitter is the checkpoint's effect, which must remove itself within two
    // seconds.
    EXPECT_EQ(findComponents<ParticleEmitter>().size(), emitters + 1);

    stepSeconds(2);
    EXPECT_EQ(findComponents<ParticleEmitter>().size(), emitters);
}

TEST_F(Spawner, ABlockerEndsTheRideAndARevivedBikeGetsPastIt)
{
    startRide();
    cruise(150);
    // Stocked by hand so that SpawnBlockers() has something to place.
    out().cachedBlockers = manager().GetAllBlockers();
    spawner().SpawnBlockers();
    const SceneObject& blocker = *out().spawnedBlockers.at(0);
    rideThrough(blocker);
    ASSERT_TRUE(run().hasRideEnded());

    stepSeconds(1);
    run().RespawnRider();
    stepSeconds(4);
    EXPECT_FALSE(run().hasRideEnded());
    // Being past the blocker with the ride still on shows that the revived bike was not stopped by
    // it again.
    EXPECT_GT(player().object().position().z, blocker.position().z);
}

TEST_F(Spawner, TheEndlessRuleTakesTurnsEvenWhileOneIsOut)
{
    startRide();
    spawner().selectedGameMode = SelectedMainModeType::ENDLESS;
    spawner().SpawnPowerUps();
    // Adds nothing while the first is still out, but uses up a turn: the first was a coin, and the
    // third below is HEALTH.
    spawner().SpawnPowerUps();
    ASSERT_EQ(out().spawnPowerUpsList.size(), 1u);
    rideThrough(*out().spawnPowerUpsList.front());
    EXPECT_EQ(run().coinsCollected, 1);

    player().object().translate({0, 0, 201});
    spawner().SpawnPowerUps();
    const SceneObject& third = *out().spawnPowerUpsList.at(0);
    EXPECT_EQ(third.get<RoadPickup>()->type, PickupToCollect::HEALTH);
    EXPECT_EQ(third.position().x, out().lines.at(2)->position().x);
}

}  // namespace
}  // namespace pellion
