/*
 * Rides a bike into a parked car with no lives left and watches the camera afterwards. The view
 * must be shaken at first and then come to rest level and facing along the road.
 */
#include "bike/camera/mv_car_camera.h"
#include "engine/render/camera.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using RideCamera = RideTest;

float degreesBetween(Quat a, Quat b)
{
    // The dot product gives the cosine of half the angle, hence the doubling. A quaternion and its
    // negative are the same rotation, so the sign is dropped, and the cap keeps rounding from
    // pushing acos out of its range.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

TEST_F(RideCamera, TheWreckIsWatchedWithALevelHorizonOnceTheKnockHasShakenTheView)
{
    startRide();
    run().remainingLives = 0;
    cruise(200);
    parkCar(0, 20);
    for (int frame = 0; frame < 200 && !player().IsPlayerCrashed(); ++frame)
        stepFrames();
    ASSERT_TRUE(player().IsPlayerCrashed());

    const SceneObject& view = hud().mvCamera->object();
    std::vector<Quat> shaken;
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames();
        shaken.push_back(view.rotation());
    }
    float widestShake = 0;
    // The shake is measured against the last view, where the camera has settled, so the recorded
    // frames can be compared only after the loop has ended.
    for (const Quat& rotation : shaken)
        widestShake = std::max(widestShake, degreesBetween(rotation, view.rotation()));
    EXPECT_GT(widestShake, 0.5f) << "the knock no longer shakes the view";
    // Straight down the road, as the bike was ridden into the car.
    EXPECT_NEAR(deltaAngle(0, view.euler().y), 0, 0.01f);
    EXPECT_NEAR(deltaAngle(0, view.euler().z), 0, 0.01f);
}

}  // namespace
}  // namespace pellion
