#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Image;
}  // namespace ui

struct BikeUnlockPanelUI {
    Ref<ui::Image> bikeImage;  // without one, `bikesList` is left alone
    Ref<ui::Button> garageButton;
    Ref<ui::Button> backButton;
    Ref<ui::Button> playNowButton;
    Ref<ui::Button> btnBuy;
    Ref<ui::Button> btnSkip;
    Ref<ui::Button> btnWatchVideo;
    std::vector<Ref<SceneObject>> bikesList;  // by `unlockedBikeIndex`; the menu's begins at `firstMenuBike`
    std::vector<Ref<SceneObject>> objectsToHideWhenShown;
    std::vector<Ref<SceneObject>> objectsToShowWhenHidden;
};

/// In the highway menu, shows a newly unlocked bike and leads to the garage. In a ride, offers the bike after the
/// selected one for coins or for a video, and then starts the next ride.
class NewBikeUnlockedPanel final : public Behaviour {
public:
    static constexpr int firstMenuBike = 5;

    bool isMainMenuObject = true;
    BikeUnlockPanelUI bikeUI;

    bool isRewardVideoShown = false;  // spares the player the interstitial

    /// "Garage", "Back", "SkipToNextLevel", "BuyButton" or "WatchVideo". Other names do nothing.
    void ButtonClicked(std::string_view buttonName);
    /// The next bike is paid for, unless a video has earned it.
    void PlayNextLevel(bool unlockNextBike);
    void UnlockNewBikeAndPlayNextLevel();
    void LoadGameplay();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    void showBike();
    void makeOffer();
    void takeNextBike();
    void wire(ui::Button& button, const char* name);
    void leaveAsCompleted(bool leadOn);
};

}  // namespace pellion
