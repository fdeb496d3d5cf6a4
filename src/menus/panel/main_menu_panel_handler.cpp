/*
 * Turns the numbers of the first panel's buttons into panel changes, the shop, links and gift
 * offers. Panel changes go through the menu handler, while the shop belongs to the permanent UI
 * and is shown without changing the current panel.
 */
#include "menus/panel/main_menu_panel_handler.h"

#include "core/global_strings_container.h"
#include "engine/net/links.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/shop_panel_handler.h"
#include "menus/panel/video_offers.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {

void MainMenuPanelHandler::panelEnabled()
{
    // Going back normally leads to this very panel, so the button has nowhere to go from here.
    PermenentUIPanelHandler::Instance->hud->backButton->hide();
}

void MainMenuPanelHandler::buttonPressed(int buttonIndex)
{
    MainMenuUIHandler& menu = *MainMenuUIHandler::instance;
    // Any int may be cast to this enum, and the gaps 5, 8 and 9 match no case.
    switch (static_cast<ButtonIndex>(buttonIndex)) {
    case ButtonIndex::play:
        menu.openPanel(PanelType::sectionPanel);
        menu.stopCarButtonAnimation();
        YalAnalyticsManager::reportGeneralEvent("QV_UI_Race_Pressed");
        break;
    case ButtonIndex::moreFun:
        PermenentUIPanelHandler::Instance->shopPanel->object().show();
        menu.stopCarButtonAnimation();
        break;
    case ButtonIndex::garage:
        menu.openPanel(PanelType::garagePanel);
        menu.stopCarButtonAnimation();
        YalAnalyticsManager::reportGeneralEvent("QV_UI_Garage_Pressed");
        break;
    case ButtonIndex::rateUs:
        openLink(GlobalStringsContainer::RATEUS());
        YalAnalyticsManager::reportGeneralEvent("QV_UI_Rate-US_Pressed");
        break;
    // Opens the same panel as play, but reports nothing and leaves the car button's animation
    // alone.
    case ButtonIndex::sectionMap: menu.openPanel(PanelType::sectionPanel); break;
    case ButtonIndex::achievements: offerGift(); break;
    case ButtonIndex::snap:
        // The list may be empty, and `front` needs an element.
        if (!mainMenuVideoButtons.empty())
            mainMenuVideoButtons.front()->show();
        offerGift();
        break;
    case ButtonIndex::MoreGames:
        openLink(GlobalStringsContainer::MOREAPPS());
        YalAnalyticsManager::reportGeneralEvent("QV_UI_MoreGames-US_Pressed");
        break;
    }
}

}  // namespace pellion
