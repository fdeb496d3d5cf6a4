#pragma once

#include "engine/scene/behaviour.h"

// Each of these may hide its own object whenever it is shown.
namespace pellion {

/// While a ride's result is waiting to be shown.
class DisableObjectIfGameOver final : public Behaviour {
private:
    void onEnable() override;
};

/// On an environment's last level.
class DisableButtonIfMaximumLevelReached final : public Behaviour {
private:
    void onEnable() override;
};

}  // namespace pellion
