/*
 * Hides the menu's canvases when the popup is enabled and once more at its start, and brings them
 * back when it is disabled, unless a ride result is there.
 */
#include "progression/gifts/enable_unlock_popup_daily_rewards.h"

#include "core/global_game_manager.h"
#include "menus/highway/main_menu_manager_dunle.h"

namespace pellion {
namespace {

void hideMenu()
{
    if (const auto menu = MainMenuManagerDunle::instance)
        menu->EnableAllCanvases(false);
}

}  // namespace

void EnableUnlockPopupDailyRewards::onEnable()
{
    hideMenu();
}

void EnableUnlockPopupDailyRewards::onStart()
{
    // Covers a menu that had no instance yet in `onEnable`, where `hideMenu` does nothing.
    hideMenu();
}

void EnableUnlockPopupDailyRewards::onDisable()
{
    // Either may have gone first when the game quits.
    const auto menu = MainMenuManagerDunle::instance;
    if (!menu || !GlobalGameManager::Instance() || MainMenuManagerDunle::hasRideResult())
        return;
    menu->EnableAllCanvases(true);
    menu->EnableMainMenu();
}

void EnableUnlockPopupDailyRewards::DisableIfLevelCompleteOrFailed()
{
    if (MainMenuManagerDunle::hasRideResult())
        object().hide();
}

}  // namespace pellion
