/*
 * Points the player to a control that has just been earned. The control's event leads to
 * EnableMask, which ties its press to DisableMask, sets the message and puts the circle over it.
 */
#include "progression/results/tutorial_mask_script.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "riding/hud/reward_ui_object.h"

namespace pellion {

void TutorialMaskScript::onEnable()
{
    whileEnabled(RewardUIObject::OnRewardUIObjectEnabledEvent,
                 [this](RewardUIObject& control, const std::string& message) { EnableMask(control, message); });
}

void TutorialMaskScript::EnableMask(RewardUIObject& rewardObject, const std::string& msg)
{
    SceneObject& control = rewardObject.object();
    const auto dismiss = [this] { DisableMask(); };
    // A control may carry either button, both or a toggle, and whichever exist dismiss the mask.
    // Dismissing twice changes nothing more.
    for (const auto& button : {rewardObject.rewardButton, control.get<ui::Button>()}) {
        if (button)
            button->onClick.add(*this, dismiss);
    }
    if (const auto toggle = control.get<ui::Toggle>())
        toggle->onValueChanged.add(*this, dismiss);

    const std::string reward(nameOf(rewardObject.rewardType));
    messageText->text = msg.empty() ? "PRESS THIS BUTTON FOR '" + reward + "'" : msg;

    maskingUIParent->show();
    pointedAt_ = control;
    ui::moveToScreenPoint(*unmaskedCircle, ui::screenBox(control).centre());
    // As a child of the circle the background moves along with it, which keeps the hole over the
    // control.
    maskedBG->setParent(unmaskedCircle, false);
    maskedBG->setSiblingIndex(0);
}

void TutorialMaskScript::onLateUpdate()
{
    // The control keeps to its corner when the window changes shape, and the circle goes with it.
    if (pointedAt_ && maskingUIParent->isActive())
        ui::moveToScreenPoint(*unmaskedCircle, ui::screenBox(*pointedAt_).centre());
}

void TutorialMaskScript::DisableMask()
{
    // pointedAt_ stays set; the hidden parent is what stops onLateUpdate from moving the circle.
    maskedBG->setParent(maskingUIParent, false);
    maskingUIParent->hide();
}

}  // namespace pellion
