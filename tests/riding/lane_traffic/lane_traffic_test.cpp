/*
 * Checks the generator that keeps cars in the lanes around the bike. Each test starts a ride, puts
 * a stock of simple cars and a lane layout into the scene, and then adds the generator that draws
 * on them. The tests look at how many cars it aims for, which lanes each direction uses, and how a
 * car makes way for the horn.
 */
#include "engine/render/mesh_renderer.h"
#include "riding/lane_traffic/traffic_manager.h"
#include "riding/lane_traffic/traffic_mover.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

void buildCar(SceneObject& root)
{
    for (const char* lamp : {"stop_left", "stop_right", "shortlight_left", "shortlight_right", "backlight_left",
                             "backlight_right", "signal_left", "signal_right"})
        root.addChild(lamp);
    root.addChild("light_ground").add<MeshRenderer>(Mesh::groundQuad(), Material::make(Shader::Unlit));
    // Added last, so the named lamps and the ground light already exist under the car.
    root.add<TrafficMover>();
}

class LaneTraffic : public RideTest {
protected:
    const TrafficSegment oneWay{"S1", {-5.25f, -1.75f, 1.75f, 5.25f}};
    // The first list holds the lanes of the bike's own direction, the second those of oncoming
    // traffic, on negative x.
    const TrafficSegment twoWay{"S1", {1.75f, 5.25f}, true, {-1.75f, -5.25f}};

    TrafficManager& addGenerator(const TrafficSegment& layout, float bikeX)
    {
        startRide();
        cruise(200, bikeX);
        auto& stock = createObject("stock").add<MainTrafficManager>();
        stock.trafficTemplatesHighGfx.assign(12, {"laneCar", buildCar});
        stock.trafficSegmentTypes = {{"S0"}, layout};
        auto& generator = createObject("generator").add<TrafficManager>();
        stepFrames();
        return generator;
    }
};

TEST_F(LaneTraffic, TheNumberOfCarsClimbsAndStartsAgain)
{
    TrafficManager& generator = addGenerator(oneWay, 1.75f);
    EXPECT_EQ(generator.minNumberOfTrafficVehicles, 6);
    EXPECT_EQ(generator.maxNumberOfTrafficVehicles, 11);

    stepSeconds(1);
    EXPECT_EQ(generator.activeTrafficVehicleCount, 1) << "the first check comes right after the warm-up";
    // The checks fit one more car every 20 seconds: 7 at 20, 11 at 100, then back to 6 at 120.
    // They are made at 102 and 122, just past a change.
    stepSeconds(101);
    EXPECT_EQ(generator.targetTrafficVehicleCount, 11);
    EXPECT_GT(generator.activeTrafficVehicleCount, 6);
    EXPECT_EQ(generator.activeTrafficVehicleCount, std::ssize(findComponents<TrafficMover>()));
    stepSeconds(20);
    EXPECT_EQ(generator.targetTrafficVehicleCount, 6);
}

TEST_F(LaneTraffic, OnTheWrongSideTheDirectionsSwapLanes)
{
    addGenerator(twoWay, -1);
    int oncoming = 0;
    for (int second = 0; second < 30; ++second) {
        stepSeconds(1);
        for (const auto& car : findComponents<TrafficMover>()) {
            // The bike rides at x = -1, on the oncoming side, so the directions trade lanes and
            // oncoming cars belong on positive x.
            EXPECT_EQ(car->object().position().x > 0, car->isOnOppositeLane);
            oncoming += car->isOnOppositeLane;
        }
    }
    // Without an oncoming car the check in the loop would have proved little.
    EXPECT_GT(oncoming, 0);
}

TEST_F(LaneTraffic, TheHornMovesACarOverOnceTheNextLaneIsFree)
{
    TrafficManager& generator = addGenerator(oneWay, 1.75f);
    // With a target of zero the generator adds no cars of its own to the two placed by hand.
    generator.targetTrafficVehicleCount = 0;
    stepSeconds(1);
    const auto put = [&](int lane) -> TrafficMover& {
        TrafficMover& car = *generator.trafficVehicles.at(lane).trafficMover;
        car.Activate(lane, false, {oneWay.lanes.at(lane), 0, player().object().position().z + 30}, false);
        // 200 km/h is about 55.6 m/s, the same as the bike's cruise(200), so the gap of 30 hardly
        // changes.
        car.curSpeed = car.targetSpeed = 200 / 3.6f;
        return car;
    };
    TrafficMover& car = put(0);
    TrafficMover& neighbour = put(1);
    player().isHorning = true;
    stepSeconds(1);
    // The neighbour still fills lane 1, so the horn has no effect yet.
    EXPECT_EQ(car.trafficState, TrafficState::GoingForward);

    neighbour.Deactivate(true);
    stepSeconds(1);
    EXPECT_TRUE(car.isSignalingRight);
    // The lane counts as taken as soon as the car signals, before it has arrived, which keeps
    // other cars from claiming the same gap.
    EXPECT_FALSE(generator.IsLaneAvailableOnPoint(1, false, car.object().position().z));
    stepSeconds(5);
    EXPECT_EQ(car.laneId, 1);
    EXPECT_EQ(car.object().position().x, -1.75f);
}

}  // namespace
}  // namespace pellion
