#pragma once

#include "core/singleton.h"

namespace pellion {

namespace ui {
class Text;
}

/// The gift popup, which any screen may open. It runs on scaled time.
class GlobalGiftManager final : public Singleton<GlobalGiftManager> {
public:
    Ref<SceneObject> canvas;
    Ref<SceneObject> giftImage;                // the box that grows
    std::vector<Ref<SceneObject>> giftPanels;  // by gift: 2 lives, 200 nitro, 500 coins
    Ref<SceneObject> giftClaimText;
    Ref<SceneObject> giftClaimButton;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> timerPanel;
    Ref<ui::Text> timerText;

    int currentGiftIndex = 0;
    bool startTimer = false;
    float timerValue = 3;      // seconds until a claimed gift closes
    bool returnValue = false;  // whether it was claimed
    std::function<void(bool)> returnAction;

    /// `returnFunc` hears, once the popup has closed, whether the gift was claimed.
    void initGiftSystemAndGiveGift(int giftIndex, bool randomGift, std::function<void(bool)> returnFunc = {});
    void claimButtonPressed();
    void closeButtonPressed();

    void startGiftThing();
    void Handle_OnComplete();
    void giveAppropriateReward() const;
    void cleanupCanvas();

private:
    void onUpdate() override;

    void clearPopup();
    void showChoice(bool shown) const;
};

}  // namespace pellion
