/*
 * Shows or hides the tail of the bike as the camera changes mode, and plays the rider's
 * celebration when asked.
 */
#include "bike/cockpit/player_shashky.h"

#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void PlayerShashky::EnableBody(MV_CarCamera::CameraMode cameraMode)
{
    // The top view leaves the tail as the previous mode set it; of the other modes, only TPS shows
    // it.
    if (cameraMode != MV_CarCamera::CameraMode::Top)
        bikeBackBody->setActive(cameraMode == MV_CarCamera::CameraMode::TPS);
}

void PlayerShashky::EnableConfetti()
{
    PellionGameManager::instance->gameplayUI.confettiParticles->show();
    riderAnimator->setInt(GlobalStringsContainer::JOYANIMATIONINTEGER, effectsRandom().range(1, 4));
    playEffect(Sfx::boom);
}

void PlayerShashky::onEnable()
{
    whileEnabled(MV_CarCamera::OnCameraStateChangedEvent, [this](MV_CarCamera::CameraMode mode) { EnableBody(mode); });
}

}  // namespace pellion
