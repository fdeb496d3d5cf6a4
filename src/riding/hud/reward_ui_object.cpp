/*
 * Raises its event once per object name; the stored mark is set only after a raise that had
 * listeners.
 */
#include "riding/hud/reward_ui_object.h"

#include "engine/storage/preferences.h"

namespace pellion {

void RewardUIObject::onStart()
{
    prefName = object().name;
    if (preferences().getInt(prefName) != 0 || !OnRewardUIObjectEnabledEvent.hasListeners())
        return;
    InvokeRewardEnabledEvent();
    preferences().setInt(prefName, 1);
    preferences().save();
}

}  // namespace pellion
