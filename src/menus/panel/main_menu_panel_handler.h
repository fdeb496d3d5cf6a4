#pragma once

#include "engine/net/reachability.h"
#include "engine/scene/behaviour.h"
#include "menus/panel/ui_panel_interface.h"

namespace pellion {

enum class ButtonIndex { play, moreFun, garage, rateUs, sectionMap, achievements = 6, snap, MoreGames = 10 };

/// The panel menu's first panel, which leads to all the others.
class MainMenuPanelHandler final : public Behaviour, public IUIPanelInterface {
public:
    std::vector<Ref<SceneObject>> mainMenuVideoButtons;

    void panelEnabled() override;
    /// A number that is no `ButtonIndex` does nothing.
    void buttonPressed(int buttonIndex);
    bool CheckInternetConnection() const { return isNetworkReachable(); }
};

}  // namespace pellion
