#pragma once

#include "content/theme/builder.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "menus/menu_sides.h"

namespace pellion {

/// What the builders of the highway menu's screens share.
struct HighwayMenu {
    SceneObject& root;  // the whole highway side: hidden while the panel menu is shown
    MenuSides& sides;
    MainMenuManagerDunle& manager;
    MainMenuUI& refs;
    ui::Builder screens;  // the canvas of the screens, of which one is shown at a time
    ui::Builder dialogs;  // the canvas over that one

    // Of the workshop.
    std::vector<Ref<SceneObject>> bikes;  // by index
    Ref<SceneObject> rider;
};

/// The sort orders of the highway side's canvases. The first two are switched by `EnableAllCanvases`.
namespace menuOrder {
inline constexpr int screens = 0;
inline constexpr int dialogs = 10;
inline constexpr int xpScreen = 20;
inline constexpr int loading = 100;
}  // namespace menuOrder

/// "MainMenu": the highway menu and the panel menu, and the switch between them.
Template mainMenuScene();

}  // namespace pellion
