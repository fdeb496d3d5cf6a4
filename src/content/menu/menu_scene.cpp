/*
 * Builds the main menu scene as a template: its scene name together with the function that fills
 * the root. That function makes a highway side and a panel side as two children that start hidden
 * and can be switched as a whole, then runs the builders of each menu. On the highway side the
 * builders run in turn over one shared struct, the workshop first, since it leaves its bikes and
 * rider there for the ones after it.
 */
#include "content/menu/menu_scene.h"

#include "content/dragrace/ladder_screen.h"
#include "content/launch/launch_scenes.h"
#include "content/menu/choice_screens.h"
#include "content/menu/garage_screen.h"
#include "content/menu/home_screen.h"
#include "content/menu/level_screen.h"
#include "content/menu/workshop.h"
#include "content/messages/message_panels.h"
#include "content/panel_menu/panel_menu.h"
#include "content/rewards/daily_gift_popup.h"
#include "content/rewards/xp_screen.h"
#include "core/global_strings_container.h"

namespace pellion {
namespace {

void addHighwayMenu(SceneObject& root, MenuSides& sides)
{
    auto& manager = root.add<MainMenuManagerDunle>();
    // The struct is a local, so a click handler that a builder registers must capture the manager
    // or the widget it needs, not the struct.
    HighwayMenu menu{.root = root,
                     .sides = sides,
                     .manager = manager,
                     .refs = manager.mainMenuUI,
                     .screens = ui::Builder(root).canvas("mainMenuUICanvas", menuOrder::screens),
                     .dialogs = ui::Builder(root).canvas("menuDialogs", menuOrder::dialogs)};
    menu.refs.mainMenuUICanvas = menu.screens;
    menu.refs.overlayCanvasList = {menu.screens, menu.dialogs};

    addWorkshop(menu);
    addHomeScreen(menu);
    addGarageScreen(menu);
    addModeScreen(menu);
    addEnvironmentScreen(menu);
    addWayScreen(menu);
    addLevelScreen(menu);
    addLadderScreen(menu);
    addWallet(menu);
    addDailyGiftPopup(menu);
    addMessageDialog(menu.dialogs);
    addXpScreen(menu);
    addRewardPopup(menu);

    // A canvas of its own, outside overlayCanvasList: at 100 it sorts over the dialogs at 10 and
    // the XP screen at 20.
    auto cover = ui::Builder(root).canvas("loadingCover", menuOrder::loading);
    menu.refs.emptyPanel = addLoadingBackdrop(cover, "emptyPanel").hidden();
}

void buildMainMenu(SceneObject& root)
{
    auto& sides = root.addChild("MenuSides").add<MenuSides>();
    sides.highwaySide = root.addChild("highwaySide");
    sides.panelSide = root.addChild("panelSide");
    sides.highwaySide->hide();
    sides.panelSide->hide();

    addHighwayMenu(*sides.highwaySide, sides);
    addPanelMenu(root, sides);
}

}  // namespace

Template mainMenuScene()
{
    return {GlobalStringsContainer::MAINMENU, buildMainMenu};
}

}  // namespace pellion
