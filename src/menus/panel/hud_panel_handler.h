#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The top bar of the panel menu. It also holds the pending reward of the rewarded offers.
class HudPanelHandler final : public Behaviour {
public:
    enum Reward { none, coins, nitro, life, arenaNitro };

    Ref<SceneObject> AdNotAvailableDialog;
    Ref<SceneObject> SettingPanel;

    int currentShowing = none;  // the pending reward

    // Each plays a video, at whose end `AddReward` runs.
    void ShowAdForAddCoins() { offer(coins); }
    void ShowAdForAddNitro() { offer(nitro); }
    void ShowAdForAddLives() { offer(life); }
    void ShowAdForAddAdsNitro() { offer(arenaNitro); }

    void AddReward();

private:
    void onCreate() override;

    void offer(Reward reward);
};

}  // namespace pellion
