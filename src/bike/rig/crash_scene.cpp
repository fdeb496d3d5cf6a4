/*
 * Compares the player's crashed flag with the staged state each frame and restages only when they
 * differ, swapping the cockpit arms for the thrown figure or back.
 */
#include "bike/rig/crash_scene.h"

#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/tween/transform_tweens.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void CrashScene::onCreate()
{
    player_ = object().getInParents<MV_PlayerHandler>();
}

void CrashScene::onUpdate()
{
    if (player_ && player_->IsPlayerCrashed() != isDown_)
        setDown(!isDown_);
}

void CrashScene::setDown(bool down)
{
    isDown_ = down;
    cockpitArms->setActive(!down);
    backBody->setActive(down);
    // The sign is opposite to x: at x = 3 the angle is -32 degrees, at x = -3 it is 32.
    thrownFrom->setLocalEuler({0, std::copysign(throwAngle, -object().position().x), 0});
    figure->object().setActive(down);
    figure->setBool(GlobalStringsContainer::DEADANIMATORSTRING, down);

    // A tween still running from the last fall would overwrite the pose reset below.
    killTweens(*toppling);
    toppling->setLocalPosition({});
    toppling->setLocalRotation({});
    if (down) {
        speedFire->hide();
        tweenLocalRotation(*toppling, fallenAngles, fallTime).ease(Ease::OutBounce);
        tweenLocalPosition(*toppling, fallenShift, fallTime);
    }
}

}  // namespace pellion
