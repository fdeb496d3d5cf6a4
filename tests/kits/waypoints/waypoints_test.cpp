/*
 * Checks that paths can be looked up by name or drawn at random, and that a follower steers the
 * yard's agent round a path without a pause.
 */
#include "kits/waypoints/waypoint_follower.h"
#include "kits/waypoints/waypoint_manager.h"
#include "support/walled_yard.h"

#include <set>

namespace pellion {
namespace {

class WaypointsTest : public WalledYardTest {
protected:
    WaypointPath& addPath(const char* name)
    {
        auto& path = createObject(name).add<WaypointPath>();
        for (const Vec3& point : {Vec3(-22, 0, -22), Vec3(22, 0, -22), Vec3(0, 0, 22)})
            path.addWaypoint(point);
        return path;
    }
};

TEST_F(WaypointsTest, PathsAreFoundByNameOrAtRandomWhileTheyExist)
{
    EXPECT_FALSE(WaypointManager::getPath("", true));
    WaypointPath& first = addPath("0");
    WaypointPath& second = addPath("1");
    EXPECT_EQ(WaypointManager::getPath("1").get(), &second);
    EXPECT_FALSE(WaypointManager::getPath("2"));

    std::set<WaypointPath*> drawn;
    // A random draw ignores the name. With even odds, 40 draws miss one of the two paths about
    // once in 2^39 runs.
    for (int i = 0; i < 40; ++i)
        drawn.insert(WaypointManager::getPath("1", true).get());
    EXPECT_EQ(drawn, (std::set{&first, &second}));

    second.object().destroy();
    stepFrames();
    EXPECT_EQ(WaypointManager::pathCount(), 1);
}

TEST_F(WaypointsTest, AFollowerRidesToItsStartAndGoesRoundWithoutStopping)
{
    auto& follower = agent_.object().add<WaypointFollower>();
    follower.rideToPathFirst = true;
    follower.startIndex = 1;
    // A stopping distance and a halt would each hold the agent up, so the follower has to overcome
    // both to keep the speed above zero in every frame.
    agent_.stoppingDistance = 5;
    agent_.isHalted = true;
    follower.setPath(addPath("0"));
    // Setting the path must not move the agent to the start, because it is to ride there first.
    EXPECT_EQ(agent_.object().position(), Vec3(0, 0, -20));

    std::vector<int> targets{follower.targetIndex()};
    for (int frame = 0; frame < 30 * 60 && targets.size() < 5; ++frame) {
        stepFrames();
        ASSERT_GT(glm::length(agent_.velocity()), 0);
        if (targets.back() != follower.targetIndex())
            targets.push_back(follower.targetIndex());
    }
    // Begins at startIndex and wraps from the last waypoint, 2, back to 0.
    EXPECT_EQ(targets, (std::vector{1, 2, 0, 1, 2}));

    follower.stop();
    stepSeconds(1);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
}

}  // namespace
}  // namespace pellion
