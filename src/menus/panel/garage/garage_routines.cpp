/*
 * Gives both garage panels their common steps: finding the equipped bike and rider, building
 * thumbnail paths, showing tags and notices, moving the carousels and leaving the garage. The
 * functions keep no state of their own. They reach the profile, catalogues and menu through global
 * access points, and the caller holds the scroll tween.
 */
#include "menus/panel/garage/garage_routines.h"

#include "core/global_game_manager.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/text.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"

#include <algorithm>
#include <fmt/format.h>

namespace pellion::garage {
namespace {

constexpr float scrollTime = 0.2f;  // seconds
constexpr int noticeTime = 2;       // seconds

}  // namespace

CarModelController& equippedBike()
{
    CarFactory& bikes = game().carFactory;
    CarModelController* bike = bikes.getCarModelControllerForKey(profile().getEquippedCarKey());
    // The fallback is dereferenced unchecked, so the catalogue needs at least one entry.
    return bike ? *bike : *bikes.getCarModelByIndex(0);
}

PlayerModelController& equippedRider()
{
    PlayerFactory& riders = game().playerFactory;
    PlayerModelController* rider = riders.getPlayerModelControllerForKey(profile().getEquippedPlayerKey());
    return rider ? *rider : *riders.getPlayerModelByIndex(0);
}

std::string bikeThumbnail(int bikeIndex, int skinIndex)
{
    return fmt::format("BikesTex/Thumbnail/{}/{}", bikeIndex, skinIndex);
}

std::string riderThumbnail(int riderIndex, int skinIndex)
{
    return fmt::format("PlayersTex/Thumbnail/{}/{}", riderIndex, skinIndex);
}

void showTag(SceneObject& tag, const std::string& words)
{
    // A tag is often still hidden when its words are set, so the search has to include hidden
    // objects.
    tag.getInChildren<ui::Text>(Search::IncludeHidden)->text = words;
    tag.show();
}

int stepped(int index, int direction, std::size_t cellCount)
{
    // With 5 cells, a step of 1 from index 4 gives min(5, 4) = 4, and a step of -1 from 0 gives 0.
    // The size becomes an int before 1 is taken off, so an empty carousel yields 0 instead of
    // wrapping round.
    return std::max(0, std::min(index + direction, static_cast<int>(cellCount) - 1));
}

void stopScrolling(const Ref<Tween>& tween)
{
    if (tween)
        tween->kill();
}

void scrollToCell(Ref<Tween>& tween, ui::ScrollView& carousel, int index, std::size_t cellCount)
{
    // The old scroll is stopped first, or two tweens could pull at the same carousel.
    stopScrolling(tween);
    // The place runs from 0 to 1: index 2 of 5 cells gives 2 / 4 = 0.5. A single cell would divide
    // by zero, so it stays at 0.
    const float place = cellCount > 1 ? static_cast<float>(index) / static_cast<float>(cellCount - 1) : 0;
    tween = tweenScrollX(carousel, place, scrollTime).ease(Ease::InOutSine);
}

void showNotice(const std::string& words)
{
    YalMessagingSystem::instance->showPanel("OnScreenMessageCenter", {}, "", words, noticeTime);
}

bool requireCoins(int price)
{
    if (profile().getCurrentCoins() >= price)
        return true;
    showNotice("YOU DON'T HAVE ENOUGH COINS. BUY COINS FROM THE SHOP");
    return false;
}

void showBackButtonAndStats()
{
    PermenentUIPanelHandler::Instance->hud->backButton->show();
    PermenentUIPanelHandler::Instance->carStatsPanel->object().show();
}

void leaveWith(bool itemIsBought)
{
    MainMenuUIHandler& menu = *MainMenuUIHandler::instance;
    // While a match waits, an unbought item makes the press do nothing.
    if (!menu.isGamePlay)
        menu.navigateBack();
    else if (itemIsBought)
        menu.loadGamePlay();
}

void backToSections()
{
    MainMenuUIHandler& menu = *MainMenuUIHandler::instance;
    menu.openPanel(PanelType::sectionPanel);
    menu.stopArenaButtonAnimation();
    menu.stopCarButtonAnimation();
}

}  // namespace pellion::garage
