/*
 * Assembles the ride's camera from components that share one object, tagged as the main camera.
 * `jolt` goes to the `DesignerTween` as a recipe, so the shake is a tween on that same object,
 * laid over the follower's own movement.
 */
#include "content/bike/ride_camera.h"

#include "bike/camera/camera_shake.h"
#include "bike/camera/car_camera_fov_script.h"
#include "bike/camera/game_camera.h"
#include "bike/camera/mv_car_camera.h"
#include "bike/camera/set_flare_camera_when_active.h"
#include "engine/render/camera.h"
#include "engine/scene/look_at.h"
#include "engine/tween/designer_tween.h"

namespace pellion {
namespace {

/// Nudges the camera from wherever its roll has put it in this frame. The roll then brings it back.
Tween& jolt(SceneObject& camera)
{
    const auto nudge = [&camera](float strength) {
        const float phase = strength * 30;
        // The three axes swing at rates of 1, 1.3 and 0.8, so they drift apart rather than shake
        // along one line. The factor `strength` brings the last nudge to zero, with no jump at the
        // end.
        camera.rotate(Vec3(std::sin(phase), 0.5f * std::cos(1.3f * phase), std::cos(0.8f * phase)) * 2.2f * strength);
    };
    return tweenValue(camera, 1, 0, 0.5f, nudge).ease(Ease::Linear).late();
}

}  // namespace

SceneObject& addRideCamera(SceneObject& parent)
{
    SceneObject& object = parent.addChild("rideCamera", {0, 1.4f, 0});
    object.tag = "MainCamera";

    auto& camera = object.add<Camera>();
    camera.fieldOfView = 56;
    object.add<CarCameraFOVScript>().zoomRatio = 0.11f;

    auto& follower = object.add<MV_CarCamera>();
    follower.cameraRotationDuration = 0.28f;
    follower.camearMaxZRotation = -6;
    follower.timeBeforeMovingTarget = 0.2f;
    follower.duration = 0.3f;

    object.add<DesignerTween>(jolt);
    object.add<ShakeCameraOnPlayerHit>();
    object.add<SetFlareCameraWhenActive>();
    object.add<GameCamera>();
    object.add<LookAt>().setEnabled(false);
    return object;
}

}  // namespace pellion
