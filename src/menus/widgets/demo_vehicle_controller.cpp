/*
 * Frees the rider's hands once his entry tween ends, then starts a cheer that repeats.
 */
#include "menus/widgets/demo_vehicle_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_ik.h"

namespace pellion {

void DemoVehicleController::tweenCompleted()
{
    // Only the hand goals are switched off, so other limbs keep theirs.
    for (const auto& limb : object().getAllInChildren<LimbIk>(Search::IncludeHidden)) {
        if (limb->goal == LimbIk::Goal::LeftHand || limb->goal == LimbIk::Goal::RightHand)
            limb->setEnabled(false);
    }
    // Two cheers to each pass of the clip on layer 1: a 2 s clip gives one every second.
    callEvery("AnimationActionA", 0, animator->currentState(1).clip.length / 2, [this] { AnimationActionA(); });
}

void DemoVehicleController::AnimationActionA()
{
    playEffect(Sfx::crowd);
}

}  // namespace pellion
