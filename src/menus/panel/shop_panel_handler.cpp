/*
 * Runs the shop's buttons. Each way out goes through close(), and both offers first ask
 * requireRewardedVideo(), which shows its own message when it refuses.
 */
#include "menus/panel/shop_panel_handler.h"

#include "core/global_game_manager.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/base/number_text.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/video_offers.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {

void ShopPanelHandler::onEnable()
{
    YalAnalyticsManager::reportGeneralEvent("QV_UI_Store_Pressed");
}

void ShopPanelHandler::close()
{
    object().hide();
    // The bike buttons return only if the garage is the panel underneath. With no menu there is
    // nothing to restore.
    if (const auto menu = MainMenuUIHandler::instance; menu && menu->currentPanel == PanelType::garagePanel)
        menu->garagePanel->BikeToggleButtons->show();
}

void ShopPanelHandler::doubleOrNothingButtonPressed()
{
    // The shop closes before the offer is checked, so it stays closed even if only the error
    // message appears.
    close();
    offerGift();
}

void ShopPanelHandler::FreeCoinsOnClickingRewardedVideo()
{
    if (!requireRewardedVideo())
        return;
    profile().addToCoins(freeCoins);
    YalMessagingSystem::instance->showPanel("Panel_Ok_Cross", {}, "CONGRATULATIONS",
                                            "YOU HAVE SUCCESSFULLY EARNED " + toText(freeCoins) + " $", -1);
}

}  // namespace pellion
