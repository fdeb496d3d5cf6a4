/*
 * Checks three small tools by driving them directly and reading the result: a bike steered by the
 * input axes, a gyroscope view and a tool that sizes the shadows of traffic cars.
 */
#include "devtools/prototypes/bike.h"
#include "devtools/prototypes/gyro_script.h"
#include "devtools/ride/gameplay_editor_script.h"
#include "engine/input/input.h"
#include "riding/looks/car_shadow_object.h"
#include "riding/traffic/mv_traffic_car.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using PrototypesTest = WorldTest;

TEST_F(PrototypesTest, TheBikeSlidesSidewaysAndNeverSlowsDown)
{
    SceneObject& bike = createObject("bike");
    bike.add<Bike>();
    input::setAxis("Horizontal", -1);
    input::setAxis("Vertical", -1);
    stepFrames(60);
    EXPECT_NEAR(bike.position().x, -5, 0.01);
    // The vertical axis is at -1 throughout, yet the bike still gets 30 ahead.
    EXPECT_NEAR(bike.position().z, 30, 0.01);
}

TEST_F(PrototypesTest, TheGyroscopeViewKeepsItsSmoothingThroughOverlappingCalibrations)
{
    auto& gyro = createObject("view").add<GyroScript>();
    stepFrames();
    gyro.SetEnabled(true);
    // This call comes before a frame has passed, so its calibration overlaps the first. The
    // smoothing must still end at 0.1 and not at a value set in between.
    gyro.SetEnabled(false);
    stepFrames(2);
    EXPECT_FALSE(gyro.isEnabled());
    EXPECT_FLOAT_EQ(gyro._smoothing, 0.1f);
}

TEST_F(PrototypesTest, TheTrafficToolSizesAShadowFromItsCarsBody)
{
    SceneObject& car = createObject("car");
    car.hide();
    auto& driver = car.add<MV_TrafficCar>();
    driver.bodyCollider = car.add<BoxCollider>(Vec3(2, 1, 4));
    SceneObject& shadow = car.addChild("shadow");
    shadow.add<CarShadowObject>();

    auto& tool = createObject("tool").add<GameplayEditorScript>();
    tool.trafficCars = {driver};
    tool.UpdateTrafficCarsOffset();
    EXPECT_EQ(shadow.localScale(), Vec3(5, 9, 2));
}

}  // namespace
}  // namespace pellion
