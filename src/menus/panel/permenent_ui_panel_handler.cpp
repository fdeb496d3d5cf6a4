/*
 * Keeps one top bar, shop and loading screen alive across scenes; the first instance subscribes to
 * scene and menu-side changes, and those events then decide what is visible.
 */
#include "menus/panel/permenent_ui_panel_handler.h"

#include "engine/scene/scene_manager.h"
#include "menus/menu_sides.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/skin_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/shop_panel_handler.h"

namespace pellion {

void PermenentUIPanelHandler::onCreate()
{
    // The return comes before the subscriptions, so a duplicate neither replaces Instance nor
    // listens to scene changes.
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = *this;
    object().keepAcrossScenes();

    scenes().activeSceneChanged.add(*this, [this](const std::string& oldScene, const std::string& newScene) {
        hud->ActiveSceneChanged(oldScene, newScene);
        if (loadingScreen)
            loadingScreen->hide();
    });
    MenuSides::OnSideShown.add(*this, [this] { followMenuSide(); });
}

void PermenentUIPanelHandler::followMenuSide()
{
    hud->object().setActive(MenuSides::lastShown == MenuSide::Panel);
}

void PermenentUIPanelHandler::OnShopEnable()
{
    shopPanel->object().show();
    // The shop can be opened with no panel menu present, and then there is nothing behind it to
    // put away.
    if (const auto menu = MainMenuUIHandler::instance) {
        menu->skinPanelHandler->UnToggleallBottomPanel();
        menu->garagePanel->BikeToggleButtons->hide();
    }
}

}  // namespace pellion
