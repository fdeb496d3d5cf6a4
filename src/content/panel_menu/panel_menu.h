#pragma once

#include "content/theme/builder.h"
#include "menus/menu_sides.h"
#include "menus/panel/main_menu_ui_handler.h"

namespace pellion {

/// What the builders of the panel menu's panels share.
struct PanelMenu {
    SceneObject& root;  // the whole panel side: hidden while the highway menu is shown
    MenuSides& sides;
    MainMenuUIHandler& handler;
    ui::Builder panels;  // the canvas of the panels, of which one is shown at a time

    /// Enters a panel in the handler's list, hidden.
    ui::Builder enlist(PanelType type, ui::Builder panel) const;
};

/// The height at the top of every panel that the top bar takes.
inline constexpr float topBarHeight = 96;

/// The arena's menu, under the hidden `sides.panelSide`.
void addPanelMenu(SceneObject& scene, MenuSides& sides);

}  // namespace pellion
