/*
 * Drives an agent over a walled yard and checks its path, its limits and the cases where it must
 * not move. The fixture supplies the yard and the agent, and stepping frames moves the agent
 * towards the destination last set. The first test inspects every frame, since a final position
 * would not show a cut corner or a jump.
 */
#include "support/walled_yard.h"

namespace pellion {
namespace {

using NavigationTest = WalledYardTest;

TEST_F(NavigationTest, AnAgentDrivesRoundAWallWithinItsLimitsAndStopsShort)
{
    const SceneObject& bike = agent_.object();
    agent_.stoppingDistance = 5;
    agent_.setDestination({0, 0, 20});
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const Vec3 position = bike.position();
        const Quat rotation = bike.rotation();
        stepFrames();
        // The box spans 16 to either side of the origin and 2 in depth, so entering it would mean
        // passing through the wall.
        ASSERT_FALSE(std::abs(bike.position().x) < 16 && std::abs(bike.position().z) < 2);
        // At 60 frames a second these bounds allow 15 units and 186 degrees a second.
        ASSERT_LT(glm::distance(position, bike.position()), 0.25f);
        ASSERT_LT(angleBetween(rotation, bike.rotation()), 3.1f);
    }
    EXPECT_TRUE(agent_.hasArrived());
    EXPECT_NEAR(glm::distance(bike.position(), Vec3(0, 0, 20)), 5, 0.5f);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
}

TEST_F(NavigationTest, AFastAgentReachesPointsBesideItBehindItAndOffTheEdge)
{
    agent_.speed = 20;
    agent_.turnRate = 120;
    // At speed 20, turning 120 degrees a second makes a circle of radius about 9.5, so a point 3
    // to the side cannot be reached without slowing. The last destination lies off the mesh, and
    // the agent should end at the edge.
    const std::pair<Vec3, Vec3> cases[] = {
        {{3, 0, -20}, {3, 0, -20}}, {{0, 0, -26}, {0, 0, -26}}, {{50, 0, -20}, {28.3f, 0, -20}}};
    for (const auto& [destination, expected] : cases) {
        ASSERT_TRUE(agent_.warp({0, 1, -20}));
        // The cases share one agent, so heading and speed are reset to keep the previous run from
        // affecting the next.
        agent_.object().setEuler({0, 0, 0});
        agent_.setVelocity({0, 0, 20});
        agent_.setDestination(destination);
        stepSeconds(6);
        EXPECT_LT(glm::distance(agent_.object().position(), expected), 0.7f) << destination.x;
    }
}

TEST_F(NavigationTest, AnAgentStandsStillWhenHaltedSwitchedOffOrWithoutItsMesh)
{
    const auto moves = [&] {
        agent_.setDestination({25, 0, 25});
        // This wait lets the agent get under way, or come to rest, before the five measured
        // frames.
        stepSeconds(0.6f);
        const Vec3 before = agent_.object().position();
        stepFrames(5);
        return glm::distance(before, agent_.object().position()) > 0.01f;
    };
    // Motion is shown first, so that the later negatives mean something.
    ASSERT_TRUE(moves());
    agent_.isHalted = true;
    EXPECT_FALSE(moves());
    agent_.isHalted = false;

    agent_.setEnabled(false);
    EXPECT_FALSE(agent_.isOnMesh());
    EXPECT_FALSE(moves());
    agent_.setEnabled(true);
    EXPECT_TRUE(agent_.isOnMesh());
    EXPECT_FALSE(agent_.warp({100, 0, 0}));

    yard_.destroy();
    EXPECT_FALSE(moves());
    EXPECT_FALSE(agent_.isOnMesh());
}

}  // namespace
}  // namespace pellion
