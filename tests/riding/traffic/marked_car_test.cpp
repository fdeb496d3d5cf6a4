/*
 * Checks the marks that single out the vehicle a mission asks for. The fixture opens a career ride
 * whose mission wants buses, and the tests add such buses ahead of the bike, then hide and show
 * them as a pool would. Marks are counted through the car's visible children, so the tests compare
 * numbers of parts and need not know which parts they are.
 */
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_pooling.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using Marker = MakeTrafficCarProminentScript;

class MarkedCarTest : public RideTest {
protected:
    MarkedCarTest()
    {
        // Must be in place before the ride starts, since the pool picks its required vehicle from
        // the mission.
        level.totalMissions = {{.requiresSpecificVehicle = true,
                                .missionObjectiveType = MissionObjectiveType::CHASE,
                                .requiredVehicleType = VEHICLETYPE::BUS,
                                .missionProgressToComplete = 3}};
        startRide(SelectedMainModeType::CAREER);
    }

    Marker& addBus(float ahead)
    {
        const Vec3 place(-5, 0, player().object().position().z + ahead);
        const SceneObject& bus = instantiate(hud().trafficPooling->GetRequiredVehicleFromList(), place, fromEuler({}));
        // Gives the new bus its first frames, so that its marker has decided whether to light up
        // before the caller looks.
        stepFrames();
        return *bus.get<Marker>();
    }

    // Counts direct children only, and only those switched on, so hidden marks do not count.
    static int shownParts(const Marker& car)
    {
        const auto isShown = [](const auto& part) { return part->isActive(); };
        return static_cast<int>(std::ranges::count_if(car.object().children(), isShown));
    }
};

TEST_F(MarkedCarTest, OneCarAtATimeIsMarkedAndAReusedOneMayBeAgain)
{
    Marker& first = addBus(500);
    Marker& second = addBus(600);
    // The second bus is unmarked while the first holds the arrow, which makes it the measure of a
    // bare car. A marked one shows three parts more.
    const int plain = shownParts(second);
    EXPECT_TRUE(first.isArrowActive && !second.isArrowActive);
    EXPECT_EQ(shownParts(first), plain + 3);

    const auto passAndHide = [](Marker& car) {
        // Set before hiding, so that the car goes out of use as one already overtaken.
        car.overTaken = true;
        car.object().hide();
    };
    passAndHide(first);
    passAndHide(second);
    // The order of showing decides: the second comes back first and takes the mark, so the first
    // stays bare although it had it before.
    second.object().show();
    first.object().show();
    EXPECT_TRUE(second.isArrowActive && !first.isArrowActive);
    EXPECT_EQ(shownParts(first), plain);

    passAndHide(first);
    passAndHide(second);
    first.object().show();
    EXPECT_TRUE(first.isArrowActive);
    // By now the first has been marked twice and the second once. Equal child counts show that
    // marking again reuses the parts and adds none.
    EXPECT_EQ(first.object().childCount(), second.object().childCount());
    EXPECT_EQ(shownParts(first), plain + 3);
}

TEST_F(MarkedCarTest, ADistantCarCountsAgainAndLosesItsMarksWithTheMission)
{
    Marker& bus = addBus(500);
    const int marked = shownParts(bus);
    bus.overTaken = true;
    // Three of three completes the mission, so the marks must go although the bus itself stays.
    // The overtaken flag is cleared in the same wait, because the bus is still far ahead.
    level.totalMissions[0].currentProgress = 3;
    stepSeconds(2.1f);
    EXPECT_FALSE(bus.overTaken);
    EXPECT_EQ(shownParts(bus), marked - 3);
}

}  // namespace
}  // namespace pellion
