/*
 * Checks the career's level data without riding it. Every level of the four environments must be
 * winnable with what a ride can offer, moods are gathered for each environment, and objectives
 * over the whole career.
 */
#include "support/game_test.h"

#include <set>

namespace pellion {
namespace {

using enum MissionObjectiveType;
using CareerDesignTest = GameTest;

void expectWinnable(const LevelDetails& level)
{
    EXPECT_TRUE(!level.totalMissions.empty() && level.totalMissions.size() <= 3);
    int spawnedKinds = 0;
    for (const MissionToComplete& mission : level.totalMissions) {
        const MissionObjectiveType objective = mission.missionObjectiveType;
        EXPECT_GT(mission.missionProgressToComplete, 0);
        // A mission adds at most one here, even if several of the conditions hold. A badge mission
        // beside a blocker mission makes 2 and fails the level.
        spawnedKinds += objective == POLICEBADGE || objective == BLOCKEDTRAFFIC || mission.requiresSpecificVehicle;

        const bool needsOncoming = objective == WRONGWAY || objective == ONCOMINGNEARMISS;
        EXPECT_TRUE(!needsOncoming || level.wayType == WayType::TwoWay);
        EXPECT_TRUE(objective != CHASE || mission.requiresSpecificVehicle);
        // Compares addresses, not contents, so a finish line passes only as the first mission.
        EXPECT_TRUE(objective != FINISHLINE || &mission == &level.totalMissions.front()) << "no finish is placed";
    }
    EXPECT_LE(spawnedKinds, 1) << "the spawner serves one kind of mission in a ride";
}

TEST_F(CareerDesignTest, EveryLevelCanBeWonAndEveryObjectiveAndMoodIsUsed)
{
    using enum CurrentStageype;
    std::set<MissionObjectiveType> objectives;
    for (const CurrentStageype environment : {BEACH, CITY, DESERT, SNOW}) {
        std::set<ModeType> moods;
        for (int index = 0; index < progress().totalLevels; ++index) {
            SCOPED_TRACE(testing::Message() << nameOf(environment) << " level " << index + 1);
            const LevelDetails& level = selectLevel(environment, index);
            expectWinnable(level);
            moods.insert(level.modeType);
            for (const MissionToComplete& mission : level.totalMissions)
                objectives.insert(mission.missionObjectiveType);
        }
        // A set drops repeats, so equal sizes mean that each mood occurs. An environment thus
        // needs at least as many levels as there are moods.
        EXPECT_EQ(moods.size(), enumeratorNames<ModeType>().size());
    }
    EXPECT_EQ(objectives.size(), enumeratorNames<MissionObjectiveType>().size());
}

}  // namespace
}  // namespace pellion
