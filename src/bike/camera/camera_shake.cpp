/*
 * Answers the player's collision event with a shake. One script just plays the tween on its own
 * object; the other switches to its own camera first, and back to the ride camera once the tween's
 * duration has passed.
 */
#include "bike/camera/camera_shake.h"

#include "bike/camera/mv_car_camera.h"
#include "engine/render/camera.h"
#include "engine/tween/designer_tween.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void ShakeCameraOnPlayerHit::ShakeCamera()
{
    shake_->play();
}

void ShakeCameraOnPlayerHit::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerCollided, [this] { ShakeCamera(); });
}

void ShakeCameraOnPlayerHit::onStart()
{
    shake_ = object().get<DesignerTween>();
}

void ShakyCameraScript::ShakeCamera()
{
    EnableShakyCamComponent(true);
    shake_->play();
    // The way back hangs on the tween's length and not on its end, so a tween of another length
    // needs no change here.
    callAfter("ResetCamComponents", shake_->duration(), [this] { ResetCamComponents(); });
}

void ShakyCameraScript::EnableShakyCamComponent(bool enable)
{
    // The two are always set to opposite states, so that the view is neither lost nor drawn twice.
    shakyCamComponent_->setEnabled(enable);
    originalCamComponent_->setEnabled(!enable);
}

void ShakyCameraScript::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerCollided, [this] { ShakeCamera(); });
}

void ShakyCameraScript::onStart()
{
    shake_ = object().get<DesignerTween>();
    shakyCamComponent_ = object().get<Camera>();
    // The ride camera is found through the MV_CarCamera above, so this object has to sit beneath
    // one.
    originalCamComponent_ = object().getInParents<MV_CarCamera>()->object().get<Camera>();
}

}  // namespace pellion
