/*
 * Plays short rides in the ride scene and checks what the player's handler makes of passing,
 * crashing and exploding. The fixture subscribes to the handler's static events on construction,
 * before a test starts its ride, and its callbacks fill lists and counters while simulated time is
 * stepped. A test settles the bike at a speed, parks cars or picks a mode, steps on, then compares
 * those counters with the lives, the ghost state or the stored preferences.
 */
#include "core/global_strings_container.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "riding/player/collision_controller.h"
#include "riding/ride_layers.h"
#include "riding/run/mv_morvel_properties.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

// The events are static and outlast a single test while the callbacks capture this, so the fixture
// passes itself as the Tracked listener with each subscription.
class PlayerRules : public RideTest, public Tracked {
protected:
    // Filled by the same callback as nearMissSides, so one index describes one pass in both lists.
    std::vector<int> nearMissPoints;
    std::vector<NearMissSide> nearMissSides;
    int oncomingNearMisses = 0;
    int overtakes = 0;
    int deaths = 0;

    PlayerRules()
    {
        MV_PlayerHandler::OnNearMiss.add(*this, [this](MV_PlayerHandler&, int points, NearMissSide side) {
            nearMissPoints.push_back(points);
            nearMissSides.push_back(side);
        });
        MV_PlayerHandler::OnComingNearMiss.add(*this, [this] { ++oncomingNearMisses; });
        MV_PlayerHandler::OnGenericOverTake.add(*this, [this] { ++overtakes; });
        MV_PlayerHandler::OnPlayerDied.add(*this, [this] { ++deaths; });
    }
};

// Passes in quick succession raise the points from 100 to 133 to 200. After the pause the fourth
// starts again at 100, and each of the four also counts as an overtake.
TEST_F(PlayerRules, CloseFastPassesBuildAComboThatLapsesAfterTwoSeconds)
{
    startRide();
    cruise(150);
    for (const float side : {-2.2f, 2.2f, -2.2f})
        ridePast(parkCar(side, 20));
    stepSeconds(2);
    ridePast(parkCar(2.2f, 20));

    EXPECT_EQ(nearMissPoints, (std::vector{100, 133, 200, 100}));
    EXPECT_EQ(nearMissSides[0], NearMissSide::Left);
    EXPECT_EQ(nearMissSides[1], NearMissSide::Right);
    EXPECT_EQ(overtakes, 4);
}

// Each pass misses one condition: the first is fast enough but 2.7 to the side instead of 2.2, the
// second is close enough but ridden at 90 instead of 150.
TEST_F(PlayerRules, AWideOrSlowPassIsOnlyAnOvertake)
{
    startRide();
    cruise(150);
    ridePast(parkCar(2.7f, 20));
    cruise(90);
    ridePast(parkCar(2.2f, 20));

    EXPECT_TRUE(nearMissPoints.empty());
    EXPECT_EQ(overtakes, 2);
}

TEST_F(PlayerRules, AnOncomingCarIsANearMissOnlyOnTheWrongSideAndNeverAnOvertake)
{
    level.wayType = WayType::TwoWay;
    startRide();
    // The second argument sets the bike's place across the road: 0.3 keeps it on its own half,
    // while -3 below takes it into the oncoming one.
    cruise(150, 0.3f);
    ridePast(parkCar(-2.2f, 20, 180));
    EXPECT_EQ(oncomingNearMisses, 0);

    cruise(150, -3);
    ridePast(parkCar(-2.2f, 20, 180));
    EXPECT_GT(player().opposideDirectionCurrent, 0.5f);
    EXPECT_EQ(oncomingNearMisses, 1);
    EXPECT_TRUE(nearMissPoints.empty());
    EXPECT_EQ(overtakes, 0);
}

TEST_F(PlayerRules, AFastCrashCostsOneLifeAndGhostsTheBikeForThreeSeconds)
{
    startRide();
    cruise(150);
    // Both cars are struck together, yet the count must fall from three to two and no further.
    parkCar(-1.1f, 20);
    parkCar(1.1f, 20);
    stepSeconds(0.6f);
    EXPECT_EQ(run().remainingLives, 2);
    EXPECT_EQ(hud().remainingLivesText->text, "2/3");

    // The crash falls somewhere within the first 0.6 s, so three seconds of ghosting end by 3.6 s
    // at the latest. The checks at 3.1 s and 3.8 s lie on either side of that end.
    stepSeconds(2.5f);
    EXPECT_TRUE(isGhost());
    stepSeconds(0.7f);
    EXPECT_FALSE(isGhost());
    EXPECT_EQ(run().remainingLives, 2);
}

TEST_F(PlayerRules, ASlowBumpOrASideSwipeCostsNoLife)
{
    startRide();
    cruise(150);
    SceneObject& alongside = parkCar(1.4f, 0);
    // A box 60 long keeps the car beside the bike for the whole half second, so the sideways push
    // meets its flank and not a front or rear edge.
    alongside.get<BoxCollider>()->size.z = 60;
    player().rigid->velocity.x = 7;
    stepSeconds(0.5f);
    // Removed before the second half, so that only the slow bump from behind is left to judge.
    alongside.destroy();
    EXPECT_FALSE(isGhost());

    cruise(70);
    const SceneObject& ahead = parkCar(0, 20);
    ridePast(ahead);
    EXPECT_GT(player().object().position().z, ahead.position().z) << "the bike is stuck behind the car";
    EXPECT_EQ(run().remainingLives, 3);
}

TEST_F(PlayerRules, AHeadOnOrABlockerEndsTheRideOnceWhateverTheLives)
{
    for (const bool isBlocker : {false, true}) {
        // The fixture outlives both rounds, so the count from the first would otherwise add to the
        // second.
        deaths = 0;
        startRide();
        cruise(200);
        SceneObject& obstacle = parkCar(0, 20, isBlocker ? 0 : 180);
        if (isBlocker) {
            obstacle.tag = GlobalStringsContainer::BLOCKERTAG;
            obstacle.setLayer(layerNamed(ride_layers::blockers));
        }
        // Runs on well past the impact, so that a second death from the same obstacle would show
        // in the count.
        stepSeconds(2);

        EXPECT_TRUE(run().hasRideEnded());
        EXPECT_TRUE(player().IsPlayerCrashed());
        EXPECT_TRUE(player().rigid->isKinematic);
        EXPECT_EQ(deaths, 1);
    }
}

// The blink lasts three seconds and collisions are switched off one second into it. At four
// seconds it is over, and its end must not have switched them on again.
TEST_F(PlayerRules, ABlinkDoesNotBringBackCollisionsThatTheLastMissionSwitchedOff)
{
    startRide();
    player().CrashPlayer();
    stepSeconds(1);
    player().object().get<CollisionController>()->IgnoreCollisions(true);
    stepSeconds(3);
    EXPECT_TRUE(isGhost());
}

TEST_F(PlayerRules, TheBombArmsAtSpeedDrainsBelowItAndExplodesOnce)
{
    preferences().setInt(GlobalStringsContainer::SELECTEDMODEPREF, 3);
    // A high mark planted under another mode's key: it must come back unchanged, which shows that
    // this ride's score went to the bomb's key alone.
    preferences().setInt("bestScoreOneWay", 100000);
    startRide();
    cruise(150);
    EXPECT_TRUE(player().bombTriggered);

    cruise(60);
    // Nine seconds below speed leave the bike whole and sixteen do not, so the bomb drains
    // gradually and the explosion falls between the two checks.
    stepSeconds(9);
    EXPECT_EQ(deaths, 0);
    stepSeconds(7);
    EXPECT_EQ(deaths, 1);

    EXPECT_EQ(preferences().getInt("bestScoreBomb"), static_cast<int>(player().score));
    EXPECT_EQ(preferences().getInt("bestScoreOneWay"), 100000);
    EXPECT_EQ(preferences().getInt("TotalPlayedCount"), 1);
}

}  // namespace
}  // namespace pellion
