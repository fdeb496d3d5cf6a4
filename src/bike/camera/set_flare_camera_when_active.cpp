/*
 * Watches its camera each frame and, on the change from off to on, points the flare batches at it.
 * Disabling the object forgets the state, so the batches are handed over afresh when it returns.
 */
#include "bike/camera/set_flare_camera_when_active.h"

#include "engine/render/camera.h"
#include "engine/render/effects/flare.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void SetFlareCameraWhenActive::onEnable()
{
    camera_ = object().get<Camera>();
}

void SetFlareCameraWhenActive::onDisable()
{
    cameraSetToCurrent_ = false;
}

void SetFlareCameraWhenActive::onUpdate()
{
    if (camera_->isEnabled() && !cameraSetToCurrent_) {
        for (const auto& batch : PellionGameManager::instance->gameplayUI.flareBatchCams)
            batch->camera = camera_;
    }
    // Copied rather than just set to true, so that switching off the camera alone also readies the
    // next handover.
    cameraSetToCurrent_ = camera_->isEnabled();
}

}  // namespace pellion
