/*
 * Opens the real ride scene, clears its road and drives the bike through situations that a test
 * sets up. `openRide` stops at the objective panel, and `startRide` presses its button and waits.
 * The parked cars are placed relative to the bike, so `cruise` has to come before `parkCar` when
 * both are used.
 */
#include "support/ride_test.h"

#include "content/ride/ride_scene.h"
#include "core/global_strings_container.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/pickups/pickup_spawner.h"
#include "riding/player/collision_controller.h"
#include "riding/ride_layers.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {

// Both scenes are registered but not loaded, which leaves a test time to change the level first.
RideTest::RideTest()
{
    scenes().addToBuild({GlobalStringsContainer::MAINMENU, [](SceneObject&) {}});
    scenes().addToBuild(rideScene());
}

void RideTest::openRide(SelectedMainModeType mode)
{
    progress().selectedGameMode = mode;
    scenes().load(GlobalStringsContainer::GAMEPLAY);
    stepFrames(2);
    // These objects exist once the scene has loaded, so traffic and pickups can't be stopped any
    // earlier.
    hud().trafficPooling->setEnabled(false);
    findComponent<PickupSpawner>()->cancelCalls();
}

void RideTest::startRide(SelectedMainModeType mode)
{
    openRide(mode);
    hud().objectiveOkButton->onClick.raise();
    stepSeconds(4.6f);
}

bool RideTest::isGhost()
{
    const Collider& hull = *player().object().get<CollisionController>()->collisionCollider;
    return hull.object().layer() == layerNamed(ride_layers::ghost);
}

bool RideTest::isInMenu()
{
    return scenes().activeName() == GlobalStringsContainer::MAINMENU;
}

void RideTest::cruise(float speed, float x)
{
    player().carController->maximumSpeed = speed;
    // Turns km/h into metres a second: 90 km/h becomes 25. The limit above takes km/h as it is.
    player().rigid->velocity = {0, 0, speed / 3.6f};
    // Moves the bike sideways and keeps its distance along the road.
    player().object().setPosition({x, 0, player().object().position().z});
    stepFrames(2);
}

SceneObject& RideTest::parkCar(float right, float ahead, float yaw)
{
    const auto build = [](SceneObject& car) {
        car.setLayer(layerNamed(ride_layers::traffic));
        // The box is 2 high and its centre is raised by 1, so it stands on the road.
        car.add<BoxCollider>(Vec3(2, 2, 4), worldUp);
        car.add<MakeTrafficCarProminentScript>().setEnabled(false);
    };
    return instantiate({"car", build}, player().object().position() + Vec3(right, 0, ahead), fromEuler({0, yaw, 0}));
}

void RideTest::ridePast(const SceneObject& car)
{
    // The frame limit ends the ride even if the bike gets stuck behind the car.
    for (int frame = 0; frame < 600 && !run().hasRideEnded(); ++frame) {
        // The car reaches 2 ahead of its middle, so at 6 the bike's position is 4 beyond it when
        // the car is parked straight.
        if (player().object().position().z > car.position().z + 6)
            return;
        stepFrames();
    }
}

void RideTest::loseEveryLife()
{
    while (!run().hasRideEnded()) {
        // Crashes again after each frame until the run reports its end, however many lives the
        // rider has.
        player().CrashPlayer();
        stepFrames();
    }
}

}  // namespace pellion
