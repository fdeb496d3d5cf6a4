#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// On the daily rewards' popup: keeps the highway menu out of sight while that is up.
class EnableUnlockPopupDailyRewards final : public Behaviour {
public:
    void DisableIfLevelCompleteOrFailed();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
};

}  // namespace pellion
