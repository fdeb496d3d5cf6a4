#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class GaragePanelHandler;
class SkinPanelHandler;

/// Lets the garage's four carousels take turns in one strip: the bikes while no area of the skins panel is open, and
/// else that area. Whatever was only being tried on comes off when its carousel goes.
class GarageTabs final : public Behaviour {
public:
    struct Tab {
        int toggle;  // a `SkinPanelHandler::Toggle`
        Ref<SceneObject> mark;
    };

    Ref<GaragePanelHandler> garagePanel;
    Ref<SkinPanelHandler> skinPanel;
    Ref<SceneObject> bikeCarousel;
    std::vector<Tab> tabs;

    void press(int toggle);
    /// Next, for the half of the garage that is showing.
    void nextPressed();
    /// False while a match is waiting and the browsed item is not the player's.
    bool canGoOn() const;

private:
    void onEnable() override;
    void onUpdate() override;

    void settle();
    void showOpenTab();
    bool showsSkins() const;

    int shown_ = 0;
};

}  // namespace pellion
