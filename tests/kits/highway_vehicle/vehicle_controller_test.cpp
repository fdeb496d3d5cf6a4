/*
 * Drives a spawned bike through simulated time with faked buttons, keys and tilt, and checks its
 * speed, gears and steering. The fixture switches the shared input settings to mobile, puts five
 * buttons on the canvas and keeps the bike's rigid body at hand so that tests can write its
 * velocity. A test sets flags or holds a button, steps frames so that the vehicle can react, and
 * reads the outcome back from it.
 */
#include "kits/highway_vehicle/vehicle_controller.h"

#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/mobile_buttons.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"
#include "kits/highway_vehicle/vehicle_spawner.h"
#include "support/interface_test.h"

namespace pellion {
namespace {

class VehicleTest : public InterfaceTest {
protected:
    VehicleTest()
    {
        // Runs after the member initialisers below, so the vehicle is already spawned when the
        // mobile settings and the buttons arrive.
        settings_ = {.controllerType = VehicleInputSettings::ControllerType::Mobile};
        for (auto* slot : {&buttons_.gasButton, &buttons_.brakeButton, &buttons_.leftButton, &buttons_.rightButton,
                           &buttons_.nitroButton})
            *slot = canvas_.addChild("button").add<VehicleUIButton>();
    }

    static void buildVehicle(SceneObject& root)
    {
        root.add<RigidBody>();
        root.add<VehicleController>();
    }

    // Takes km/h and stores metres per second, so 200 becomes about 55.6; the sideways and
    // vertical parts of the velocity are kept.
    void setSpeed(float kmh) { body_.velocity.z = kmh / 3.6f; }
    float x() const { return vehicle_.object().position().x; }

    VehicleInputSettings& settings_ = VehicleInputSettings::instance();
    MobileButtons& buttons_ = canvas_.add<MobileButtons>();
    VehicleController& vehicle_ = spawnVehicle({"bike", buildVehicle}, {}, {});
    // Must stay declared after vehicle_, because members are initialised in that order. It also
    // needs buildVehicle to add a rigid body, since the lookup is dereferenced.
    RigidBody& body_ = *vehicle_.object().get<RigidBody>();
};

TEST_F(VehicleTest, GasClimbsThroughTheGearsToATopSpeedThatUpgradesAndNitroRaise)
{
    vehicle_.permanentGas = true;
    stepSeconds(15);
    EXPECT_NEAR(vehicle_.speed(), 220, 0.1f);
    EXPECT_EQ(vehicle_.gearbox.currentGear(), 5);

    vehicle_.maximumSpeed += 20;
    stepSeconds(5);
    EXPECT_NEAR(vehicle_.speed(), 240, 0.1f);
    EXPECT_EQ(vehicle_.baseTopSpeed(), 240);

    vehicle_.permanentGas = false;
    buttons_.nitroButton->pressed = true;
    stepSeconds(2);
    EXPECT_EQ(vehicle_.boostInput, 2.5f);
    EXPECT_GT(vehicle_.speed(), 270);
}

TEST_F(VehicleTest, TheBrakeBeatsPermanentGasAndStopsAtTheMinimumSpeed)
{
    // Returns the speed left after one second of braking from 200 km/h. Each call sets the road
    // flag and the speed itself, so the two operands of the subtraction below may run in either
    // order.
    const auto speedAfterASecondOfBraking = [this](bool roadPresent) {
        vehicle_.roadPresent = roadPresent;
        setSpeed(200);
        stepSeconds(1);
        return vehicle_.speed();
    };
    vehicle_.permanentGas = true;
    buttons_.brakeButton->pressed = true;
    stepFrames(2);
    EXPECT_NEAR(speedAfterASecondOfBraking(false) - speedAfterASecondOfBraking(true), vehicle_.brakingAssist * 3.6f, 1);

    stepSeconds(5);
    EXPECT_NEAR(vehicle_.speed(), vehicle_.minimumSpeed, 0.01f);
    setSpeed(40);
    // The brake button is still held and no frame has passed, so the brake has to be judged by the
    // new speed at the moment of asking.
    EXPECT_EQ(vehicle_.brakeInput(), 0);
}

TEST_F(VehicleTest, SteeringAnswersAtOnceAndKeepsToTheRoadAndItsHeading)
{
    setSpeed(200);
    vehicle_.permanentGas = true;
    buttons_.rightButton->pressed = true;
    stepFrames(2);
    EXPECT_GT(x(), 0);
    stepSeconds(0.65f);
    EXPECT_GT(x(), 3.5f);

    for (int frame = 0; frame < 180; ++frame) {
        stepFrames();
        ASSERT_LE(x(), vehicle_.roadHalfWidth);
        // Yaw is read as 0 to 360, so a slight turn left could show as 358; deltaAngle makes that
        // -2.
        ASSERT_LT(std::abs(deltaAngle(0, vehicle_.object().euler().y)), 5);
    }
}

TEST_F(VehicleTest, TiltSteersAndTheKeysStandInForASensor)
{
    settings_.mobileController = VehicleInputSettings::MobileController::Gyro;
    key("A", true);
    EXPECT_EQ(vehicle_.steerInput, -1);
    key("A", false);

    input::inject(input::TiltEvent{{0.2f, 0, 0}});
    stepFrames();
    EXPECT_FLOAT_EQ(vehicle_.steerInput, 0.5f);
}

TEST_F(VehicleTest, NoInputReachesItWithoutControlAndNoDriveWithoutItsEngine)
{
    buttons_.gasButton->pressed = buttons_.leftButton->pressed = true;
    vehicle_.canControl = false;
    stepSeconds(5);
    EXPECT_EQ(x(), 0);
    EXPECT_NEAR(vehicle_.speed(), vehicle_.minimumSpeed, 0.01f);

    vehicle_.canControl = true;
    vehicle_.engineRunning = false;
    stepSeconds(5);
    EXPECT_LT(vehicle_.speed(), 1);

    // Starting takes time: the flag is still false right after the call, and the drive shows up
    // within the next three seconds.
    vehicle_.startEngine();
    EXPECT_FALSE(vehicle_.engineRunning);
    vehicle_.object().setPosition({0, 1, 0});
    stepSeconds(3);
    EXPECT_GT(vehicle_.speed(), 60);
    EXPECT_EQ(vehicle_.object().position().y, 0);
}

TEST_F(VehicleTest, AGearChosenByHandTakesTimeAndHoldsForAWhile)
{
    const VehicleGearbox& gearbox = vehicle_.gearbox;
    vehicle_.gearDown();
    vehicle_.gearUp();
    EXPECT_TRUE(gearbox.isChanging());
    stepSeconds(1);
    vehicle_.gearDown();
    EXPECT_EQ(gearbox.currentGear(), VehicleGearbox::reverse);
    EXPECT_FALSE(gearbox.isChanging());

    vehicle_.gearUp();
    vehicle_.permanentGas = true;
    stepSeconds(3.5f);
    // The gear chosen by hand holds the bike at its first target speed for 3.5 seconds under full
    // gas; a second later the gearbox has moved up to gear 1 by itself.
    EXPECT_NEAR(vehicle_.speed(), gearbox.targetSpeeds().front(), 1);
    stepSeconds(1);
    EXPECT_EQ(gearbox.currentGear(), 1);
}

}  // namespace
}  // namespace pellion
