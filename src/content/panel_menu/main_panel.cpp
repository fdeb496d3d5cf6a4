/*
 * Builds the menu's first screen: a column of tiles, a toolbar, the buttons that lead to a match
 * and, in development builds, two test buttons. A click takes one of two main paths: `presses`
 * reports a `ButtonIndex` to the screen's own `MainMenuPanelHandler`, while `opens` asks the
 * menu-wide `MainMenuUIHandler` for another panel. The attention marks and pulses made here are
 * stored in that menu-wide handler.
 */
#include "content/panel_menu/panels.h"
#include "content/theme/effects.h"
#include "core/global_strings_container.h"
#include "engine/base/build_info.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/panel/main_menu_panel_handler.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Copies the index into the listener but holds the panel by reference, so the panel must live as
// long as the button can be clicked. Returns the button, so calls can be nested or the result
// stored.
ui::Builder presses(ui::Builder button, MainMenuPanelHandler& panel, ButtonIndex index)
{
    return button.onClick(panel, [&panel, index] { panel.buttonPressed(static_cast<int>(index)); });
}

ui::Builder opens(ui::Builder button, MainMenuUIHandler& handler, PanelType type)
{
    return button.onClick(handler, [&handler, type] { handler.openPanel(type); });
}

// Grows the button by 8% in 0.4 and shrinks it back in another 0.4, so one beat takes 0.8.
DesignerTween& addAttentionPulse(ui::Builder button)
{
    return button.add<DesignerTween>([](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1.08f), 0.4f).from(Vec3(1)).loops(forever, Loop::Yoyo);
    });
}

void addTiles(MainMenuUIHandler& handler, ui::Builder screen)
{
    MainMenuPanelHandler& panel = *handler.mainMenuPanel;
    auto tiles = screen.column("tiles", 20).at(left, {theme::margin + 4, 0});
    ui::slideIn(tiles, {-80, 0});
    const auto addTile = [&tiles](const char* name, const char* picture, const char* words) {
        return tiles.tileButton(name, picture, words).size(156, 128);
    };

    auto garage = addTile("panelGarageButton", "BikesTex/Thumbnail/0/0", "GARAGE").key("G");
    presses(garage, panel, ButtonIndex::garage);
    // The garage's hint has two parts, a mark that starts hidden and a pulse, and the handler
    // holds each in its own field.
    handler.carsAttentionGraphics = garage.highlight("attention").hidden();
    handler.carButtonAnim = addAttentionPulse(garage);

    // The index names do not follow the words on the tiles: SHOP reports `moreFun` and FREE GIFT
    // reports `snap`.
    presses(addTile("panelShopButton", "ui/rewards/coins_medium", "SHOP").key("S"), panel, ButtonIndex::moreFun);
    auto gift = addTile("panelGiftButton", "ui/rewards/gift", "FREE GIFT").key("F");
    panel.mainMenuVideoButtons = {presses(gift, panel, ButtonIndex::snap)};
}

void addToolbar(PanelMenu& menu, ui::Builder screen)
{
    auto bar = screen.row("toolbar", 6).at(bottomLeft, {theme::margin + 4, theme::margin + 6});
    ui::slideIn(bar, {0, -44}, 0.1f);
    auto highway = bar.secondaryButton("highwayButton", "HIGHWAY").size(230, 62).withIcon(Icon::Road).key("Escape");
    // Binds `menu.sides` itself, not `menu`: the `PanelMenu` is a local of `addPanelMenu` and is
    // gone by the time of a click.
    highway.onClick(menu.sides, [&sides = menu.sides] { sides.show(MenuSide::Highway); });
    auto tutorial = bar.secondaryButton("tutorialButton", "HOW TO PLAY").size(230, 62).fontSize(34).key("T");
    opens(tutorial.color(palette::raised), menu.handler, PanelType::tutorialPanel);

    // Without its link, each of these would do nothing.
    MainMenuPanelHandler& panel = *menu.handler.mainMenuPanel;
    // The links are read once, while the screen is built, so one that is set later adds no button
    // to this screen.
    if (!GlobalStringsContainer::RATEUS().empty())
        presses(bar.iconButton("panelRateUsButton", Icon::Star).size(76, 62), panel, ButtonIndex::rateUs);
    if (!GlobalStringsContainer::MOREAPPS().empty())
        presses(bar.iconButton("panelMoreGamesButton", Icon::Apps).size(76, 62), panel, ButtonIndex::MoreGames);
}

void addWaysToPlay(MainMenuUIHandler& handler, ui::Builder screen)
{
    // Aligned at the bottom so that LEVELS, 76 high, stands on the same line as PLAY, 104 high.
    auto buttons = screen.row("waysToPlay", 14).at(bottomRight, {-theme::margin - 12, theme::margin + 6}).align(bottom);
    ui::slideIn(buttons, {100, 0}, 0.15f);
    auto levels = buttons.secondaryButton("levelListButton", "LEVELS").size(220, 76).color(palette::violet);
    opens(levels.withIcon(Icon::Flag).key("L"), handler, PanelType::arenaPanel);
    handler.arenaAttentionGraphics = levels.highlight("attention").hidden();
    handler.arenaButtonAnim = addAttentionPulse(levels);

    auto play = buttons.primaryButton("panelPlayButton", "PLAY").size(320, 104).fontSize(76).withIcon(Icon::Play);
    presses(ui::breathe(play.key("Return")), *handler.mainMenuPanel, ButtonIndex::play);
}

void addTestButtons(MainMenuUIHandler& handler, ui::Builder screen)
{
    // Starts 96 + 12 = 108 below the top edge, clear of the top bar.
    auto buttons = screen.column("testButtons").at(topRight, {-theme::margin, -topBarHeight - 12});
    buttons.secondaryButton("testXpButton", "+1000 XP").onClick(handler, [&handler] { handler.TestLevelXp(); });
    buttons.secondaryButton("testCoinsButton", "+1000 COINS").onClick(handler, [&handler] { handler.TestCoins(); });
}

}  // namespace

void addMainPanel(PanelMenu& menu)
{
    auto screen = menu.enlist(PanelType::mainPanel, menu.panels.group("mainPanel"));
    // Must come before the helpers below, which dereference `mainMenuPanel` to wire their buttons.
    menu.handler.mainMenuPanel = screen.add<MainMenuPanelHandler>();
    ui::addEdgeShade(screen, bottom, 170);
    addTiles(menu.handler, screen);
    addToolbar(menu, screen);
    addWaysToPlay(menu.handler, screen);
    if (isDevelopmentBuild())
        addTestButtons(menu.handler, screen);
}

}  // namespace pellion
