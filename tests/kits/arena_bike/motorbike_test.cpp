/*
 * Rides a motorbike through simulated physics and checks how it turns, meets walls, boosts and
 * jumps, and where the chase camera stands. The fixture builds the bike first and then a floor and
 * a wall, and ride() holds one input for a given time. Most limits are fractions of the
 * controller's own settings, such as topSpeed, so tuning those need not break the tests.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/arena_bike/chase_camera.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "support/world_test.h"

namespace pellion {
namespace {

/// A wide floor with a wall along x = 20, and a bike in its middle.
class MotorbikeTest : public WorldTest {
protected:
    SceneObject& object_ = build([](SceneObject& root) {
        root.setLayer(layerNamed("Player"));
        root.setLocalPosition({0, 0.6f, 0});
        root.add<RigidBody>();
        auto& hull = root.add<CapsuleCollider>(0.45f, 2.2f);
        hull.axis = 2;
        hull.friction = 0.15f;
        root.add<MotorbikeController>();
    });
    // Relies on object_ being declared first, since its build function is what adds the
    // controller.
    MotorbikeController& bike_ = *object_.get<MotorbikeController>();

    MotorbikeTest()
    {
        // Two high and centred at -1, so the ground surface is at 0. The wall is 4 thick around x
        // = 22, which puts its near face at 20.
        createObject("floor").add<BoxCollider>(Vec3(1000, 2, 1000), Vec3(0, -1, 0));
        createObject("wall").add<BoxCollider>(Vec3(4, 20, 1000), Vec3(22, 0, 0));
    }

    void ride(MotorbikeInput input, float duration)
    {
        // Replaces the whole input, and it stays in force after the time is up. An empty input
        // therefore also lets go of an earlier jump.
        bike_.input = input;
        stepSeconds(duration);
    }
};

TEST_F(MotorbikeTest, KeepsItsSpeedThroughATurnAndRunsStraightAfterIt)
{
    ride({.gas = true}, 2);
    ride({.steer = -1, .gas = true}, 0.75f);
    EXPECT_GT(bike_.speed(), bike_.topSpeed * 0.95f);

    const float released = object_.euler().y;
    ride({.gas = true}, 1);
    // A steer of -1 for 0.75 s turns the bike about 90 degrees to the left. Once released, it may
    // drift less than 6 more within a second.
    EXPECT_NEAR(deltaAngle(0, released), -90, 10);
    EXPECT_NEAR(deltaAngle(released, object_.euler().y), 0, 6);
    // Less than a degree between velocity and heading: the bike must not go on sliding sideways
    // after the turn.
    EXPECT_LT(angleBetween(object_.get<RigidBody>()->velocity, object_.forward()), 1);
}

TEST_F(MotorbikeTest, GlancesOffAWallAndSteersAwayFromOneMetHeadOn)
{
    // Heads for the wall at a slant; the bike must slide along it and keep more than 70% of its
    // top speed.
    object_.setEuler({0, 40, 0});
    ride({.gas = true}, 3.5f);
    EXPECT_LT(object_.position().x, 20);
    EXPECT_GT(bike_.speed(), bike_.topSpeed * 0.7f);

    object_.setEuler({0, 90, 0});
    // Starts from rest, facing the wall squarely, so the speed measured later comes from steering
    // free and not from momentum left over.
    object_.get<RigidBody>()->velocity = Vec3(0);
    ride({.gas = true}, 1);
    ride({.steer = -1, .gas = true}, 1.5f);
    EXPECT_GT(bike_.speed(), 8);
}

TEST_F(MotorbikeTest, NitroBoostsOnlyWhileThereIsSome)
{
    // Enough for two seconds of boost, so 1.9 s stays just inside it. The next ride runs dry at
    // once and has the rest of its 3 s to fall back to top speed.
    bike_.nitro = bike_.nitroBurn * 2;
    ride({.gas = true, .boost = true}, 1.9f);
    EXPECT_NEAR(bike_.speed(), bike_.topSpeed * bike_.boostGain, 0.5f);

    ride({.gas = true, .boost = true}, 3);
    EXPECT_EQ(bike_.nitro, 0);
    EXPECT_NEAR(bike_.speed(), bike_.topSpeed, 0.5f);
}

TEST_F(MotorbikeTest, JumpsHigherThanATrailButNotAgainInTheAir)
{
    ride({}, 0.5f);
    // Stays set by the test through the 60 frames, so a second jump in the air would show as extra
    // height or a late landing.
    bike_.input.jump = true;
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames();
        highest = std::max(highest, object_.position().y);
    }
    EXPECT_NEAR(highest, 3.7f, 0.5f);

    ride({}, 0.2f);
    // Already back at its riding height, which a further jump would have prevented.
    EXPECT_NEAR(object_.position().y, bike_.rideHeight, 0.01f);
}

TEST_F(MotorbikeTest, TheCameraStaysOnTheBikesSideOfAWall)
{
    SceneObject& rig = createObject("camera");
    rig.add<Camera>();
    rig.add<ChaseCamera>().target = bike_;
    stepFrames(2);
    // The bike faces along +z, so the camera belongs behind it at negative z.
    EXPECT_LT(rig.position().z, -5);

    object_.setPosition({17, 0.6f, 0});
    // Turned to face away from the wall with its face only 3 units behind. At the usual distance
    // of more than 5 the camera would be inside the wall, so it has to come closer and stay
    // between 17 and 20.
    object_.setEuler({0, -90, 0});
    stepFrames(2);
    EXPECT_GT(rig.position().x, 17);
    EXPECT_LT(rig.position().x, 20);
}

}  // namespace
}  // namespace pellion
