/*
 * Moves one camera along the road's z axis with the player, and eases another camera's target
 * sideways with the steering. The player is looked up once by tag, and until it is found the first
 * camera stays where it is.
 */
#include "bike/camera/camera_followers.h"

#include "bike/rig/bike_controller.h"
#include "core/global_strings_container.h"
#include "engine/scene/scene_manager.h"
#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {

void CameraFollow::onStart()
{
    start(findTarget());
}

Routine CameraFollow::findTarget()
{
    // Waiting for the end of the frame lets a player created during that frame be found too.
    co_await endOfFrame();
    target_ = findWithTag(GlobalStringsContainer::PLAYERTAG);
}

void CameraFollow::onUpdate()
{
    if (!target_)
        return;
    Vec3 position = object().position();
    // With an offset of -14 and the player at z 100, the camera stands at 86. Once finished,
    // subtracting the negative offset rolls it forward at 14 m/s.
    position.z = isFinished ? position.z - zOffset * Time::delta() : target_->position().z + zOffset;
    object().setPosition(position);
}

void CameraLean::onStart()
{
    vehicle_ = object().getInParents<VehicleController>();
}

void CameraLean::onUpdate()
{
    if (vehicle_->steerInput == 0)
        return;
    Vec3 position = target->localPosition();
    position.x = lerp(position.x, vehicle_->steerInput, Time::delta() * lerpSpeed);
    target->setLocalPosition(position);
}

void UpdateTrafficCameraReferenceDuringWheelie::onEnable()
{
    whileEnabled(BikeController::OnWheelieEvent, [] {});
}

}  // namespace pellion
