#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
}

/// On a control of the ride that a reward brings. The first time that it is ever shown, it asks to be pointed out.
class RewardUIObject final : public Behaviour {
public:
    static inline Event<RewardUIObject&, const std::string&> OnRewardUIObjectEnabledEvent;  // with the message

    RewardType rewardType = RewardType::NONE;
    std::string message = "PRESS THIS BUTTON BLAH BLAH!";
    Ref<ui::Button> rewardButton;

    std::string prefName;  // its object's name, from the first frame

    void InvokeRewardEnabledEvent() { OnRewardUIObjectEnabledEvent.raise(*this, message); }

private:
    void onStart() override;
};

}  // namespace pellion
