/*
 * Eases the camera's field of view toward its starting width plus a share of the speed of the
 * player spawned last.
 */
#include "bike/camera/car_camera_fov_script.h"

#include "engine/render/camera.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void CarCameraFOVScript::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned,
                 [this](MV_PlayerHandler& player) { vehicle_ = player.object().get<VehicleController>(); });
}

void CarCameraFOVScript::onStart()
{
    camera_ = object().get<Camera>();
    // Kept once as the base; adding to the current width instead would widen the view further
    // every frame.
    if (camera_)
        defaultFOV_ = camera_->fieldOfView;
}

void CarCameraFOVScript::onUpdate()
{
    if (!vehicle_ || !camera_)
        return;
    // The dashboard shows half of speed(). At 200 it reads 100, and a zoomRatio of 0.5 then asks
    // for 50 degrees more.
    const float wanted = defaultFOV_ + vehicle_->speed() * 0.5f * zoomRatio;
    camera_->fieldOfView = lerp(camera_->fieldOfView, wanted, Time::delta() * fovUpdateSpeed);
}

}  // namespace pellion
