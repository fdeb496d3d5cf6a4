#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;

namespace ui {
class Button;
class Text;
}  // namespace ui

/// For a results panel inside the ride: once the run manager announces the game over, offers to pay the ride's coins
/// a second time for a rewarded video.
class DoubleCoinsScript final : public Behaviour {
public:
    Ref<SceneObject> doubleCoinsUI;         // the offer
    Ref<SceneObject> rewardClaimedText;     // shown once doubled
    Ref<SceneObject> rewardCoinTextParent;  // hidden once doubled
    Ref<ui::Button> doubleCoinsButton;
    Ref<ui::Text> doubleCoinsText;
    Ref<ui::Text> totalCoinsText;

    int coinsOnLevelComplete = 0;

    void UpdateCoins(int coins);
    void SubscribeTORewardedEvent(MV_PlayerHandler& player, LevelCompletedResult result);
    void EnableUI(MV_PlayerHandler& player, LevelCompletedResult result);
    void ShowRewardedVideo();
    void DoubleCoins();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    bool awaitsVideo_ = false;
};

}  // namespace pellion
