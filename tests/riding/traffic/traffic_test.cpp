/*
 * Checks the traffic around the bike: how the pool sends cars out, builds walls and stops, and how
 * a single car brakes, changes lane, signals and reacts to a hit. Tests of the pool let it run or
 * call its steps directly, while tests of one car take an idle car and place it at an exact spot.
 * Cars are reused and not created, so hiding one returns it to the idle ones that later calls can
 * choose from.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "riding/traffic/car_lamp.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"
#include "riding/traffic/traffic_car_dipper.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

class Traffic : public RideTest {
protected:
    static MV_TrafficPooling& pool() { return *hud().trafficPooling; }

    static std::vector<Ref<MV_TrafficCar>> carsOut()
    {
        // A copy of the list, so callers can hide cars while looping over the result.
        auto cars = pool()._trafficCars;
        std::erase_if(cars, [](const auto& car) { return !car->object().isActive(); });
        return cars;
    }

    /// One of the pool's cars of that kind, saloons unless said, in the middle of a lane and that far ahead of the
    /// bike.
    MV_TrafficCar& putCar(int lane, float ahead, std::string_view kind = "car")
    {
        // At least one car of the kind must be hidden when this is called, as the search result is
        // used directly.
        const auto isIdle = [kind](const auto& car) { return !car->object().isActive() && car->object().name == kind; };
        MV_TrafficCar& car = **std::ranges::find_if(pool()._trafficCars, isIdle);
        // Spawning comes first because it brings the car out in its lane; the position set
        // afterwards then has the last word.
        pool().SpawnBlockedTraffic(car, lane);
        car.object().setPosition({pool().laneX(lane), 0, player().object().position().z + ahead});
        return car;
    }

    /// The pool runs, and the bike passes through whatever it meets.
    void rideThroughTraffic(float duration)
    {
        pool().setEnabled(true);
        // With its colliders off the bike cannot crash, which would end the ride before the time
        // is up.
        for (const auto& collider : player().object().getAllInChildren<Collider>())
            collider->setEnabled(false);
        stepSeconds(duration);
    }
};

TEST_F(Traffic, CarsComeFarAheadInTheirLanesAndFaceTheirSidesWay)
{
    level.wayType = WayType::TwoWay;
    startRide();
    for (const auto& car : pool()._trafficCars)
        pool().ReAlignTraffic(*car);

    ASSERT_GT(carsOut().size(), 3u);
    EXPECT_EQ(pool().enabledCarsCount, std::ssize(carsOut()));
    for (const auto& car : carsOut()) {
        const Vec3 place = car->object().position();
        // The range is 249.9 to 299.1 ahead of the pool's reference.
        EXPECT_NEAR(place.z - pool().reference->position().z, 274.5f, 24.6f);
        EXPECT_NEAR(place.x, pool().laneX(car->currentLine), car->laneScatter);
        // On a two-way road the left half, where x is negative, drives towards the bike and the
        // right half away from it.
        EXPECT_EQ(car->object().forward().z < 0, place.x < 0);
        EXPECT_FALSE(pool().CheckIfClipping(*car->triggerCollider));
    }
}

TEST_F(Traffic, CarsRemovedByOtherRulesAreReplacedUntilTheMissionsEnd)
{
    startRide();
    rideThroughTraffic(10);
    EXPECT_EQ(std::ssize(carsOut()), pool().maximumCarsToEnableAtOnce);

    for (const auto& car : carsOut())
        car->object().hide();
    rideThroughTraffic(5);
    EXPECT_GT(carsOut().size(), 5u);

    pool().DisableAllTraffic(LevelCompletedResult::COMPLETE);
    rideThroughTraffic(15);  // past a kilometre mark too
    EXPECT_TRUE(carsOut().empty());
}

TEST_F(Traffic, EveryKilometreBringsAWallWithAWayThrough)
{
    constexpr float roomForABike = 1;

    startRide();
    // No ordinary traffic, so whatever is out belongs to a wall.
    pool().maximumCarsToEnableAtOnce = 0;
    pool().setEnabled(true);
    int wholeWalls = 0;
    for (int km = 1; km <= 40; ++km) {
        for (const auto& car : carsOut())
            car->object().hide();
        // Moves the first car to the end, so that each round starts from a different car and the
        // walls vary in make-up.
        std::rotate(pool()._trafficCars.begin(), pool()._trafficCars.begin() + 1, pool()._trafficCars.end());
        pool().DistanceTravelled(static_cast<float>(km));
        stepFrames();

        const auto& wall = pool().despawnedCarsList;
        ASSERT_EQ(wall.size(), 4u);
        if (carsOut().size() < wall.size())
            continue;  // two wide ones were too close, and one has left its lane free
        ++wholeWalls;
        float widestGap = 0;
        for (std::size_t i = 1; i < wall.size(); ++i)
            widestGap =
                std::max(widestGap, wall[i]->bodyCollider->bounds().min.x - wall[i - 1]->bodyCollider->bounds().max.x);
        EXPECT_GT(widestGap, roomForABike);
    }
    // Incomplete walls are skipped above, so this makes sure that more than half of the forty were
    // really measured.
    EXPECT_GT(wholeWalls, 20);
    // The last wall is still out, yet its cars do not count towards the ordinary traffic.
    EXPECT_EQ(pool().enabledCarsCount, 0);
}

TEST_F(Traffic, TheMissionsKindIsLeftOutOfThePool)
{
    level.totalMissions = {{false, true, MissionObjectiveType::CHASE, VEHICLETYPE::BUS, 3}};
    openRide(SelectedMainModeType::CAREER);

    EXPECT_EQ(pool().GetRequiredVehicleFromList().name, "bus");
    for (const auto& car : pool()._trafficCars)
        EXPECT_NE(car->object().name, "bus");
}

// The follower starts 70 behind and must end between 8 and 20 from the stalled car, measured
// between their positions. Not being immobilized shows that it braked and did not run into it.
TEST_F(Traffic, ACarStopsShortOfOneThatStands)
{
    openRide();
    Time::setScale(1);
    MV_TrafficCar& stalled = putCar(0, 400);
    stalled.immobilized = true;
    MV_TrafficCar& follower = putCar(0, 330);
    stepSeconds(12);

    EXPECT_FALSE(follower.immobilized);
    EXPECT_TRUE(follower.brakingOn);
    EXPECT_NEAR(stalled.object().position().z - follower.object().position().z, 14, 6);
}

TEST_F(Traffic, CarsSideBySideInNeighbouringLanesDriveOn)
{
    // As near as their scatter and a lane change that ends short of the middle bring them.
    constexpr float apart = 2.36f;       // metres
    constexpr float smallestDrive = 50;  // metres in the ten seconds

    openRide();
    Time::setScale(1);
    // Once exactly level and once staggered by two metres, where one van is partly in front of the
    // other.
    for (const float ahead : {0.0f, 2.0f}) {
        MV_TrafficCar& left = putCar(0, 330, "van");
        MV_TrafficCar& right = putCar(1, 330 + ahead, "van");
        const float middle = (pool().laneX(0) + pool().laneX(1)) / 2;
        // Moves each van from its lane's middle to 1.18 on its side of the line between the lanes.
        // With lanes at 2 and 6 the line is at 4, so the left van goes to 2.82 and the right one
        // to 5.18.
        left.object().setPosition(left.object().position() + worldRight * (middle - apart / 2 - pool().laneX(0)));
        right.object().setPosition(right.object().position() + worldRight * (middle + apart / 2 - pool().laneX(1)));
        const float leftStart = left.object().position().z;
        const float rightStart = right.object().position().z;
        stepSeconds(10);

        EXPECT_GT(left.object().position().z - leftStart, smallestDrive) << ahead;
        EXPECT_GT(right.object().position().z - rightStart, smallestDrive) << ahead;
        // Both vans must be idle again and off the road before the next round places its own pair.
        left.object().hide();
        right.object().hide();
    }
}

TEST_F(Traffic, ACarSignalsAndMovesOverUnlessTheNextLaneIsTaken)
{
    startRide();
    MV_TrafficCar& car = putCar(0, 600);
    MV_TrafficCar& neighbour = putCar(1, 600);
    const auto keepTrying = [&] {
        for (int i = 0; i < 20 && car.changingLines != ChangingLines::Right; ++i) {
            // The car chooses the direction itself, so it is set back to straight and asked again
            // until it picks the right, at most twenty times.
            car.changingLines = ChangingLines::Straight;
            car.object().sendMessage("ChangeLines");
        }
    };
    keepTrying();
    // The neighbour is level with the car, so none of the twenty tries may lead to the right.
    EXPECT_NE(car.changingLines, ChangingLines::Right);

    neighbour.object().hide();
    keepTrying();
    // Long enough for the lamp to light: index 0 is the left signal and index 1 the right.
    stepSeconds(0.2f);
    EXPECT_EQ(car.signalLights.at(0)->intensity(), 0);
    EXPECT_EQ(car.signalLights.at(1)->intensity(), 1);

    stepSeconds(6);
    EXPECT_EQ(car.currentLine, 1);
    EXPECT_EQ(car.signalsOn, SignalsOn::Off);
    EXPECT_NEAR(car.object().position().x, pool().laneX(1), 0.5f);
}

TEST_F(Traffic, AHitStopsACarButRemovesOneThatHasOnlyJustAppeared)
{
    startRide();
    MV_TrafficCar& settled = putCar(0, 600);
    // Gives the first car more than a second on the road, so that it no longer counts as just
    // arrived when the other hits it.
    stepSeconds(1.1f);
    MV_TrafficCar& newcomer = putCar(0, 900);
    // Brought out far away and then moved to 3.9 ahead, so that the overlap begins while it is
    // still new.
    newcomer.object().setPosition(settled.object().position() + worldForward * 3.9f);
    stepFrames(2);

    EXPECT_FALSE(newcomer.object().isActive());
    EXPECT_EQ(settled.signalsOn, SignalsOn::All);
    stepSeconds(5);
    EXPECT_LT(glm::length(settled.rigid->velocity), 0.5f);
}

TEST_F(Traffic, AnOncomingCarThatHitsTheBikeStopsShortOfTheCrashView)
{
    level.wayType = WayType::TwoWay;
    startRide();
    cruise(50, -1.75f);
    MV_TrafficCar& car = putCar(1, 30);
    // Stops at the first frame after the ride has ended, so that the three seconds below are
    // counted from the crash.
    for (int frame = 0; frame < 180 && !run().hasRideEnded(); ++frame)
        stepFrames();
    ASSERT_TRUE(run().hasRideEnded());
    EXPECT_TRUE(car.immobilized);

    stepSeconds(3);
    // The car comes from ahead, so the lowest z of its body is the part nearest the camera. It has
    // to stay more than a metre in front.
    const float nearestPart = car.bodyCollider->bounds().min.z;
    EXPECT_GT(nearestPart, Camera::main()->object().position().z + 1);
}

TEST_F(Traffic, AnOncomingCarFlashesAtThePlayerInItsWayAndComesAgainLit)
{
    level.wayType = WayType::TwoWay;
    level.modeType = ModeType::NIGHT;
    startRide();
    cruise(50, -1.75f);
    MV_TrafficCar& car = putCar(1, 30);
    const auto dipper = car.object().get<TrafficCarDipper>();
    stepSeconds(0.3f);
    EXPECT_TRUE(dipper->dipperOn);

    // Moving across to 5 clears the oncoming car's way, so the flashing stops, and the headlights
    // are left off.
    cruise(50, 5);
    EXPECT_FALSE(dipper->dipperOn);
    EXPECT_FALSE(car.headlightsOn);
    // Sending the car out again must reset what the flashing did to its lamps, since the same car
    // is used over and over.
    pool().ReAlignTraffic(car);
    EXPECT_TRUE(car.headlightsOn);
}

}  // namespace
}  // namespace pellion
