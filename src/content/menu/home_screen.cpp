/*
 * Builds the main menu with its tiles, toolbar and play buttons, the shop and exit dialogs, and
 * the wallet. Buttons that open a dialog are wired here through opens(), while others are stored
 * in menu.refs for the menu's own code to use. The order of building counts: addShopPanel fills
 * menu.refs.shopPanel, which addTiles then dereferences. Values that change during play, such as
 * the XP level, are refreshed by callbacks on showing or on an event.
 */
#include "content/menu/home_screen.h"

#include "content/menu/settings_panel.h"
#include "content/services/advert_views.h"
#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/number_text.h"
#include "menus/highway/level_selection_ui_handler.h"
#include "menus/widgets/exit_panel_script.h"
#include "services/advertising/watch_video_to_get_coins.h"
#include "services/game_services/game_services_manager.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Returns the button, so that a call can stand inside a longer chain. The panel is held by
// reference and is also the listener's owner.
ui::Builder opens(ui::Builder button, SceneObject& panel)
{
    return button.onClick(panel, [&panel] { panel.show(); });
}

void addShopPanel(HighwayMenu& menu)
{
    // Created hidden among the dialogs, and kept in menu.refs because the garage opens it too when
    // coins run short.
    auto panel = menu.dialogs.dialog("shopPanel", "FREE COINS").hidden();
    menu.refs.shopPanel = panel;
    auto prize = panel.group("prize").size(300, 190);
    prize.rays("rays", 330);
    prize.image("coins", "ui/rewards/coins_large", {200, 200});
    auto amount = panel.number("amount", "").fontSize(52).color(palette::gold);
    panel.paragraph("offer", "Short of coins? Watch a video, or earn them on the road.", 580).fontSize(21);

    auto buttons = panel.row("buttons");
    menu.refs.closeShopButton = buttons.secondaryButton("closeShopButton", "CLOSE").size(200, 76).key("Escape");
    const auto& offer = buttons.videoButton("freeCoinsButton", "WATCH").key("Return").add<WatchVideoToGetCoins>();
    // The amount comes last because it is read from the component that the video button has just
    // been given. A fixedAmount of 100 shows as "+100", so the text follows the component's
    // setting and needs no number of its own.
    amount.get<ui::Text>().text = "+" + toText(offer.fixedAmount);
}

void addExitPanel(HighwayMenu& menu, ui::Builder exitButton)
{
    // The script sits on the outer group and not on the dialog, so hiding the dialog does not take
    // the script's object with it. STAY hides just the inner dialog.
    auto holder = menu.dialogs.group("exitPanel");
    auto& script = holder.add<ExitPanelScript>();
    auto panel = holder.dialog("exitDialog", "LEAVING?").width(600).hidden();
    panel.paragraph("question", "Quit the game? Your progress is saved.").fontSize(26);
    auto buttons = panel.row("buttons");
    buttons.secondaryButton("exitNoButton", "STAY").height(76).key("Escape").onClick(script, [panel] {
        panel.hidden();
    });
    buttons.primaryButton("exitYesButton", "QUIT").width(240).key("Return").onClick(script, [&script] {
        script.ExitYesButtonClick();
    });

    // The back key means "leave" only when no other screen or dialog has taken it, that is when this button gets it.
    script.setEnabled(false);
    auto& button = opens(exitButton, panel.object()).key("Escape").get<ui::Button>();
    // The script is enabled from press to release of the exit button, by Escape or by touch, and
    // is off the rest of the time.
    button.onPress.add(script, [&script] { script.setEnabled(true); });
    button.onRelease.add(script, [&script] { script.setEnabled(false); });
}

void addTiles(HighwayMenu& menu, ui::Builder screen)
{
    auto tiles = screen.column("tiles", 20).at(left, {theme::margin + 4, -12});
    const auto addTile = [&tiles](const char* name, const char* picture, const char* words) {
        // Counted before the new tile is added: the three tiles start at 0, 0.08 and 0.16 seconds,
        // one after the other.
        const float lag = 0.08f * static_cast<float>(tiles.object().childCount());
        return ui::slideIn(tiles.tileButton(name, picture, words).size(156, 128), {-80, 0}, lag);
    };
    menu.refs.garageButton = addTile("garageButton", "ui/rewards/bike", "GARAGE").key("G");
    menu.refs.btnDailyRewards = addTile("btnDailyRewards", "ui/rewards/gift", "DAILY GIFT").key("D");
    // Dereferences the shop panel while building, so addShopPanel must have run. The other two
    // tiles have no listener here and go to menu.refs instead.
    opens(addTile("shopButton", "ui/rewards/coins_medium", "FREE COINS").key("F"), *menu.refs.shopPanel);
}

void addToolbar(HighwayMenu& menu, ui::Builder screen)
{
    auto bar = screen.row("toolbar", 6).at(bottomLeft, {theme::margin + 4, theme::margin + 6});
    ui::slideIn(bar, {0, -44}, 0.1f);
    const auto addTool = [&bar](const char* name, Icon icon) { return bar.iconButton(name, icon).size(76, 62); };
    addExitPanel(menu, addTool("exitButton", Icon::Power).color(palette::raised));
    opens(addTool("settingsButton", Icon::Settings).key("C"), addSettingsPanel(menu.dialogs).object());

    // Or the first press of either button would only sign in, and seem to do nothing.
    ui::whenShown(bar, [] {
        // Checked at each showing of the toolbar, so a player who is still signed out is asked
        // again on coming back. Without an instance of the services nothing is tried.
        if (GameServicesManager::Instance() && !GameServicesManager::isSignedIn)
            GameServicesManager::SignInUser();
    });
    // One component on the toolbar serves both buttons below and is the owner of their listeners.
    auto& services = bar.add<AchievmentsInvoker>();
    auto leaderboards = addTool("leaderboardButton", Icon::Leaderboard).key("L");
    leaderboards.onClick(services, [&services] { services.ShowLeaderBoard(); });
    auto achievements = addTool("achievementsButton", Icon::Trophy).key("T");
    achievements.onClick(services, [&services] { services.ShowAchievements(); });

    // Without its link, each of these would do nothing.
    menu.refs.rateUsButton = addTool("rateUsButton", Icon::Star);
    // Decided once, while building: an empty link switches the button off, and a link that changed
    // later would not bring it back.
    menu.refs.rateUsButton->object().setActive(!GlobalStringsContainer::RATEUS().empty());
    menu.refs.moreAppsButton = addTool("moreAppsButton", Icon::Apps);
    menu.refs.moreAppsButton->object().setActive(!GlobalStringsContainer::MOREAPPS().empty());
    menu.refs.moreAppButtons = {menu.refs.moreAppsButton};
}

void addWaysToPlay(HighwayMenu& menu, ui::Builder screen)
{
    auto buttons = screen.row("waysToPlay", 14).at(bottomRight, {-theme::margin - 12, theme::margin + 6}).align(bottom);
    ui::slideIn(buttons, {130, 0}, 0.15f);
    auto arena = buttons.secondaryButton("arenaButton", "ARENA").size(230, 76).color(palette::violet);
    // The arena is another side of the menu and not a screen of this one, so the button turns to
    // that side instead of opening a panel.
    arena.withIcon(Icon::Flag).key("A").onClick(menu.sides, [&sides = menu.sides] { sides.show(MenuSide::Panel); });

    auto play = buttons.primaryButton("mainMenuPlayButton", "PLAY").size(340, 104).fontSize(76).withIcon(Icon::Play);
    menu.refs.mainMenuPlayButton = ui::breathe(play.key("Return"));
}

}  // namespace

void addHomeScreen(HighwayMenu& menu)
{
    auto screen = menu.screens.group("mainMenu");
    menu.refs.mainMenu = screen;
    // Assigns the whole list, so the main menu becomes its one entry.
    menu.refs.objectsToDisableBeforeXPUI = {screen};
    ui::addEdgeShade(screen, top, 130);
    ui::addEdgeShade(screen, bottom, 170);
    ui::slideIn(screen.image("logo", "ui/logo", {380, 93}).at(topLeft, {14, -14}), {-420, 0});

    // Has to come before addTiles, which opens the panel made here.
    addShopPanel(menu);
    addTiles(menu, screen);
    addToolbar(menu, screen);
    addWaysToPlay(menu, screen);
    menu.refs.cpIcon = addCrossPromotionIcon(screen).at(right, {-theme::margin, 0});

    // A touch area with its own title, whose click starts the game through the manager. It is
    // hidden once built, so it takes no touches until something shows it through menu.refs.
    auto tapImage =
        screen.touchArea("tapImage").onClick(menu.manager, [&manager = menu.manager] { manager.StartGame(); });
    ui::breathe(tapImage.title("tapText", "TAP TO START"));
    menu.refs.tapImage = tapImage.hidden();
}

void addWallet(HighwayMenu& menu)
{
    auto wallet = menu.screens.row("wallet", 26).at(topRight, {-theme::margin - 4, -theme::margin - 4});
    ui::Text& level = wallet.chip("xpChip", "ui/rewards/xp", "").width(176).fontSize(24).get<ui::Text>();
    // Used twice below. Showing the wallet brings the level up to date, and the event covers a
    // level gained while the wallet is already in view.
    const auto showLevel = [&level] { level.text = "LEVEL " + toText(game().GetCurrentXPLevel()); };
    ui::whenShown(wallet, showLevel);
    LevelSelectionUIHandler::OnNewLevelUnlockedEvent.add(level, showLevel);
    menu.refs.coinText = wallet.coinChip("coinText");
}

}  // namespace pellion
