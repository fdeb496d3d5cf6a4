/*
 * Switches parts of the ride's shared UI on and off, working only through the references held in
 * `GameplayUI`. Callers decide when; nothing here remembers what was shown before.
 */
#include "riding/run/gameplay_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "riding/hud/reward_ui_object.h"

namespace pellion {

void GameplayUI::EnableHealthAnimation() const
{
    if (healthAnimator)
        healthAnimator->setTrigger(animatorId("crash"));
}

void GameplayUI::DisableAllGameplayUI() const
{
    setAllActive({gameplayControls, healthImage->object(), gameplayUIParent}, false);
}

void GameplayUI::EnableRewardUI(RewardType type) const
{
    // The loop doesn't stop at the first match: two entries of one type are both shown.
    for (const auto& control : allRewardUIList) {
        if (control->rewardType != type)
            continue;
        if (rewardText)
            rewardText->text = std::string(nameOf(type)) + " UNLOCKED!";
        control->object().show();
    }
}

void GameplayUI::EnableDragRace() const
{
    // Hiding comes first, so an object in both lists ends up shown.
    setAllActive(ObjectsToDisableBeforeDragRace, false);
    setAllActive(ObjectsToEnableBeforeDragRace, true);
    setAllActive({dragRacingObject}, true);
}

}  // namespace pellion
