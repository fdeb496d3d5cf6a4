#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The panel menu's shop: free coins and a gift, for as long as a rewarded video is ready.
class ShopPanelHandler final : public Behaviour {
public:
    static constexpr int freeCoins = 1000;

    void noThanksButtonPressed() { close(); }
    void doneButtonPressed() { close(); }
    void doubleOrNothingButtonPressed();
    void FreeCoinsOnClickingRewardedVideo();

private:
    void onEnable() override;

    void close();
};

}  // namespace pellion
