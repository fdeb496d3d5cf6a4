/*
 * Prepares a rider's model once at the start: one class adds a limb solver for each hand and foot,
 * the other sends the animator a random pose number.
 */
#include "bike/rig/rider_pose.h"

#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_ik.h"
#include "engine/base/random.h"

namespace pellion {

void RiderHandler::onStart()
{
    const auto pin = [this](LimbIk::Goal goal, std::string_view limb, Ref<SceneObject> target) {
        auto& ik = object().add<LimbIk>();
        ik.goal = goal;
        // Limbs are found by name, so the model's parts must bear the four names passed below.
        ik.end = object().descendant(limb);
        ik.target = target;
    };
    pin(LimbIk::Goal::RightHand, "rightHand", RightHandPosition);
    pin(LimbIk::Goal::LeftHand, "leftHand", LeftHandPosition);
    pin(LimbIk::Goal::RightFoot, "rightFoot", RightFootPosition);
    pin(LimbIk::Goal::LeftFoot, "leftFoot", LeftFootPosition);
}

void SetAnimatorIntParameterBetweenRange::onStart()
{
    const int pose = effectsRandom().range(1, maxRange);
    object().get<Animator>()->setInt(GlobalStringsContainer::JOYANIMATIONINTEGER, pose);
}

}  // namespace pellion
