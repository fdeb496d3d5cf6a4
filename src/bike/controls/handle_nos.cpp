/*
 * Turns presses of the nitro button into on and off events and a tween that empties its fill
 * image. A release stops the tween and leaves the fill where it is; a tween that finishes hides
 * the button until a nitro pickup refills it. The off event can repeat, since running out, the
 * release after it and a respawn each raise it, so listeners must accept that.
 */
#include "bike/controls/handle_nos.h"

#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {
namespace {

constexpr float lastUsefulFill = 0.1f;

}  // namespace

void HandleNos::onEnable()
{
    whileEnabled(RoadPickup::OnPickupTriggerEvent, [this](const RoadPickup& pickup) { GetPickup(pickup); });
    whileEnabled(MV_PlayerHandler::OnPlayerRespawned, [this] { DisableNos(); });
}

void HandleNos::NosDown(bool isDown)
{
    isNosDown = isDown;
    if (!nosFillImage)
        return;

    if (!isDown) {
        eventOnNosOff.raise();
        killTweens(*nosFillImage);
        return;
    }

    // In a frame of 0.02 s a press takes 0.1 s off.
    fillTime -= Time::delta() * nosReductionSpeed;
    if (nosFillImage->fillAmount > lastUsefulFill) {
        eventOnNosOn.raise();
        startDraining();
    } else if (nosFillImage->fillAmount < lastUsefulFill) {
        runOut();
    }
}

void HandleNos::ResetNos()
{
    // Asked first, because killing the tweens ends the drain.
    const bool wasDraining = drain_ && drain_->isPlaying();
    killTweens(*nosFillImage);
    isNosDown = false;
    fillTime = fullFillTime;
    nosFillImage->fillAmount = 1;
    nosButton->object().show();

    // A button that is still held still boosts, so it goes on paying for that.
    if (wasDraining)
        startDraining();
}

void HandleNos::DisableNos()
{
    isNosDown = false;
    eventOnNosOff.raise();
}

void HandleNos::GetPickup(const RoadPickup& pickup)
{
    if (pickup.type == PickupToCollect::NOS)
        ResetNos();
}

void HandleNos::startDraining()
{
    // Two drains must not pull at one fill.
    killTweens(*nosFillImage);
    drain_ = tweenFill(*nosFillImage, 0, fillTime).ease(Ease::Linear).onComplete(*this, [this] { runOut(); });
}

void HandleNos::runOut()
{
    DisableNos();
    nosButton->object().hide();
}

}  // namespace pellion
