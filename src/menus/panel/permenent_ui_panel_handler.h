#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarStatePanelHandler;
class HudPanelHandler;
class ShopPanelHandler;

/// The root of what stays over every panel of the panel menu, and serves the arena too. The first one outlives its
/// scene; a later one removes itself.
class PermenentUIPanelHandler final : public Behaviour {
public:
    /// Empty until the menu has been opened once.
    static inline Ref<PermenentUIPanelHandler> Instance;

    Ref<HudPanelHandler> hud;
    Ref<CarStatePanelHandler> carStatsPanel;
    Ref<ShopPanelHandler> shopPanel;
    Ref<SceneObject> loadingScreen;

    void enableLoadingScreen() { loadingScreen->show(); }
    void OnShopEnable();

private:
    void onCreate() override;
    void onStart() override { followMenuSide(); }

    /// The highway menu has no top bar.
    void followMenuSide();
};

}  // namespace pellion
