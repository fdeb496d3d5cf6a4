/*
 * Tries out the small camera components one at a time on hand-built objects, without a full ride.
 * Each test sets up the object that a component follows or reads, lets time pass and then compares
 * positions or enabled cameras. The collision is a static event, so it can be raised with no
 * player present.
 */
#include "bike/camera/camera_followers.h"
#include "bike/camera/camera_shake.h"
#include "bike/camera/mv_car_camera.h"
#include "bike/camera/set_flare_camera_when_active.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/effects/flare.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "support/game_test.h"

namespace pellion {
namespace {

using CameraHelpersTest = GameTest;

TEST_F(CameraHelpersTest, ABumpHandsTheViewAndTheFlaresToTheShakingCameraForTheLengthOfTheShake)
{
    auto& flares = createObject("flares").add<FlareBatch>();
    // The flares are listed with the manager before the cameras exist, and it is this batch whose
    // camera is checked as the view changes hands.
    createObject("manager").add<PellionGameManager>().gameplayUI.flareBatchCams.emplace_back(flares);

    SceneObject& ride = createObject("rideCamera");
    auto& steady = ride.add<Camera>();
    ride.add<MV_CarCamera>();
    ride.add<SetFlareCameraWhenActive>();

    SceneObject& child = ride.addChild("shakyCamera");
    auto& shaky = child.add<Camera>();
    shaky.setEnabled(false);
    // The shake lasts half a second. The first check comes at 0.25 seconds, in the middle of it,
    // and the second at 0.55, just after its end.
    child.add<DesignerTween>([](SceneObject& object) -> Tween& { return shakePosition(object, Vec3(1), 0.5f); });
    child.add<ShakyCameraScript>();
    child.add<SetFlareCameraWhenActive>();
    stepFrames();

    MV_PlayerHandler::OnPlayerCollided.raise();
    stepSeconds(0.25f);
    EXPECT_FALSE(steady.isEnabled());
    EXPECT_EQ(flares.camera.get(), &shaky);
    EXPECT_NE(child.localPosition(), Vec3(0));

    stepSeconds(0.3f);
    EXPECT_FALSE(shaky.isEnabled());
    EXPECT_EQ(flares.camera.get(), &steady);
}

TEST_F(CameraHelpersTest, AFollowerTrailsThePlayerUntilItIsFinishedAndThenRollsOn)
{
    SceneObject& player = createObject("player");
    player.tag = "Player";
    player.setPosition({3, 0, 100});
    auto& follower = createObject("follower").add<CameraFollow>();
    stepFrames(2);
    // The follower keeps 14 behind along z and ignores the player's x, so a player at x 3 and z
    // 100 gives x 0 and z 86.
    EXPECT_EQ(follower.object().position(), Vec3(0, 0, 86));

    follower.isFinished = true;
    // The player stands still, so the 14 units covered in this second come from the follower's own
    // movement.
    stepSeconds(1);
    EXPECT_NEAR(follower.object().position().z, 100, 0.01f);
}

TEST_F(CameraHelpersTest, TheCameraLeansTowardTheSteeringAndHoldsThereWhenItIsLetGo)
{
    SceneObject& bike = createObject("bike");
    bike.add<RigidBody>();
    auto& vehicle = bike.add<VehicleController>();
    // A disabled controller leaves steerInput as the test sets it.
    vehicle.setEnabled(false);
    SceneObject& target = bike.addChild("target");
    target.setLocalPosition({0, 2, -5});
    SceneObject& lean = bike.addChild("lean");
    lean.add<CameraLean>().target = target;
    stepFrames();

    vehicle.steerInput = 1;
    stepSeconds(2);
    EXPECT_NEAR(target.localPosition().x, 1, 0.01f);
    EXPECT_EQ(target.localPosition().y, 2);
    // Zero steering is not a target of its own: the camera stays at x 1 until the opposite
    // steering takes it to -0.5.
    vehicle.steerInput = 0;
    stepSeconds(1);
    EXPECT_NEAR(target.localPosition().x, 1, 0.01f);
    vehicle.steerInput = -0.5f;
    stepSeconds(2);
    EXPECT_NEAR(target.localPosition().x, -0.5f, 0.01f);
}

}  // namespace
}  // namespace pellion
