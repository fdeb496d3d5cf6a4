#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The top bar of the panel menu. It also holds the pending reward of the rewarded offers.
class HudPanelHandler final : public Behaviour {
public:
    enum Reward { none, coins, nitro, life, arenaNitro };

    // Any of these may be left empty.
    Ref<SceneObject> hudPanel;
    Ref<SceneObject> backButton;
    Ref<ui::Text> coinText;
    Ref<ui::Text> coinExtraText;
    Ref<ui::Text> livesText;
    Ref<ui::Text> fuelText;  // the nitro
    Ref<ui::Text> xpLevelText;
    Ref<ui::Image> XpLoading;
    Ref<ui::Text> windowTitle;
    Ref<SceneObject> AnnoyingAdsDialog;

    // The arena opens these two as well, so they lie outside the bar.
    Ref<SceneObject> AdNotAvailableDialog;
    Ref<SceneObject> SettingPanel;

    int currentShowing = none;  // the pending reward

    void refreshView();
    void backButtonPressed();
    void showHudPanel(bool shouldShowBackButton);
    void hideHudPanel();
    void ActiveSceneChanged(const std::string& oldScene, const std::string& newScene);
    bool CheckInternetConnection() const;
    void HandleTimeScale() { Time::setScale(1); }

    // Each plays a video, at whose end `AddReward` runs.
    void ShowAdForAddCoins() { offer(coins); }
    void ShowAdForAddNitro() { offer(nitro); }
    void ShowAdForAddLives() { offer(life); }
    void ShowAdForAddAdsNitro() { offer(arenaNitro); }

    void AddReward();

private:
    void onCreate() override;
    void onEnable() override { refreshView(); }

    void offer(Reward reward);

    int offeredVideo_ = 0;  // the facade's count of rewarded videos, as the pending reward's was asked for
};

}  // namespace pellion
