/*
 * Builds the interface that stays while scenes change, on three canvases: the top bar with the
 * shop and stats card, then the dialogs, then the loading screen. `PermenentUIPanelHandler` sits
 * on the common parent and holds the main parts. `HudPanelHandler`, on the top bar, holds the
 * wallet's texts and two of the dialogs. Clicks go from the buttons to these handlers or to the
 * shop's.
 */
#include "content/menu/settings_panel.h"
#include "content/panel_menu/garage_panel.h"
#include "content/panel_menu/panels.h"
#include "content/theme/effects.h"
#include "engine/base/number_text.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/shop_panel_handler.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr int barOrder = 40;      // under the messages
constexpr int dialogsOrder = 72;  // over a match's panels, under the gift
// The highest of the three, so the loading screen covers the bar and the dialogs.
constexpr int loadingOrder = 90;

/// A chip with a button at its end that offers more for a video. As a `Text` it is the amount.
ui::Builder addStock(ui::Builder row, ui::Builder chip, const char* buttonName, std::string key,
                     std::function<void()> offer)
{
    // The right inset of 50 keeps the amount clear of the button, which is 48 wide and stands 2
    // from the edge.
    chip.part("label").fontSize(26).stretch({48, 4, 50, 4});
    auto button = chip.iconButton(buttonName, Icon::Video).size(48, 44).color(palette::violet).at(right, {-2, 1});
    button.part("icon").size(28, 28);
    // `key` and `offer` are taken by value and moved on, so callers can pass temporaries.
    button.key(std::move(key)).onClick(row.object(), std::move(offer));
    return chip;
}

void addWallet(ui::Builder row, HudPanelHandler& hud)
{
    auto level = row.chip("xpChip", "ui/rewards/xp", "").width(170);
    // The right inset of 88 is the progress bar's width of 76 plus its distance of 12 from the
    // edge.
    hud.xpLevelText = level.part("label").fontSize(26).stretch({48, 4, 88, 4});
    hud.XpLoading = level.progressBar("XpLoading").size(76, 16).at(right, {-12, 0});

    hud.livesText = addStock(row, row.chip("livesText", "ui/rewards/heart", "").width(136), "addLivesButton", "H",
                             [&hud] { hud.ShowAdForAddLives(); });
    // `fuelText` is the nitro count: its picture, button and offer are all for nitro.
    hud.fuelText = addStock(row, row.chip("fuelText", "ui/rewards/nitro", "").width(158), "addNitroButton", "N",
                            [&hud] { hud.ShowAdForAddNitro(); });
    hud.coinText = addStock(row, row.coinChip("topBarCoins").width(190), "addCoinsButton", "M",
                            [&hud] { hud.ShowAdForAddCoins(); });
}

void addTopBar(ui::Builder canvas, PermenentUIPanelHandler& root)
{
    auto holder = canvas.group("topBar");
    auto& hud = holder.add<HudPanelHandler>();
    root.hud = hud;
    auto bar = holder.group("hudPanel");
    // The handler sits on the outer group and the bar is an inner one, so hiding `hudPanel` does
    // not hide the handler's own object.
    hud.hudPanel = bar;
    ui::addEdgeShade(bar, top, topBarHeight + 30);

    auto header = bar.header("", "backButton");
    // Left empty here; a panel of the menu writes its title into it when shown.
    hud.windowTitle = header.part("title");
    hud.backButton = header.part("backButton").key("Escape").onClick(hud, [&hud] { hud.backButtonPressed(); });

    auto row = bar.row("wallet", 20).at(topRight, {-theme::margin - 4, -theme::margin - 2});
    addWallet(row, hud);
    auto tools = row.row("tools", 4);
    tools.iconButton("topBarShopButton", Icon::Shop).size(68, 56).key("S").onClick(root, [&root] {
        root.OnShopEnable();
    });
    // Looks up the menu's handler at each click. That handler belongs to a scene and this bar
    // outlives scenes, so a reference kept from here could outlive its object.
    tools.iconButton("topBarSettingsButton", Icon::Settings).size(68, 56).key("C").onClick(root, [] {
        MainMenuUIHandler::instance->ShowSetting();
    });
}

/// Answers the offer's button.
ui::Builder addShopOffer(ui::Builder shelf, const char* buttonName, const char* picture, std::string words)
{
    auto offer = shelf.panel("offer").size(300, 310).color(palette::raised);
    // Has the same offset as the picture, so the rays spread from behind its middle.
    offer.rays("rays", 250).offset({0, 62});
    offer.image("picture", picture, {160, 160}).offset({0, 62});
    offer.heading("words", std::move(words)).color(palette::gold).offset({0, -42});
    return offer.secondaryButton(buttonName, "CLAIM").size(220, 60).color(palette::violet).at(bottom, {0, 20});
}

void addShop(ui::Builder canvas, PermenentUIPanelHandler& root)
{
    auto panel = canvas.dialog("arenaShopPanel", "SHOP").width(720).hidden();
    auto& shop = panel.add<ShopPanelHandler>();
    root.shopPanel = shop;

    // Two offers of 300 and a gap of 24 take 624 of the dialog's 720.
    auto shelf = panel.row("shelf", 24);
    // The label is made from `freeCoins`, so it follows the constant when that changes.
    addShopOffer(shelf, "shopCoinsButton", "ui/rewards/coins_large", toText(ShopPanelHandler::freeCoins) + " COINS")
        .key("1")
        .onClick(shop, [&shop] { shop.FreeCoinsOnClickingRewardedVideo(); });
    addShopOffer(shelf, "doubleOrNothingButton", "ui/rewards/gift", "MYSTERY GIFT").key("2").onClick(shop, [&shop] {
        shop.doubleOrNothingButtonPressed();
    });

    auto foot = panel.row("foot").size(610, 80);
    // Needs `root.hud`, which `addTopBar` sets, so the shop has to be built after the bar.
    root.hud->coinExtraText = foot.coinChip("coinExtraText");
    // Takes up the free width between the coins on the left and DONE on the right.
    foot.spacer();
    foot.primaryButton("doneButton", "DONE").key("Return").onClick(shop, [&shop] { shop.doneButtonPressed(); });
    auto close = panel.iconButton("noThanksButton", Icon::Close).size(64, 54).at(topRight, {14, 18});
    close.key("Escape").onClick(shop, [&shop] { shop.noThanksButtonPressed(); });
}

ui::Builder addNoVideoDialog(ui::Builder canvas)
{
    auto dialog = canvas.dialog("AdNotAvailableDialog", "NO VIDEO").hidden();
    dialog.paragraph("words", "No video is ready right now. Check your network and try again.").fontSize(26);
    auto ok = dialog.primaryButton("noVideoOkButton", "OK").key("Return").quietKey("Escape");
    // Captures the builder by copy, as the local is gone once this function returns; the copy
    // still refers to the same dialog.
    ok.onClick(dialog.object(), [dialog] { dialog.hidden(); });
    return dialog;
}

}  // namespace

void addPersistentUi(SceneObject& scene)
{
    const ui::Builder holder(scene.addChild("PermenentUI"));
    auto& root = holder.add<PermenentUIPanelHandler>();

    auto overPanels = holder.canvas("topBarCanvas", barOrder);
    root.carStatsPanel = addCarStatsPanel(overPanels);
    // Sets `root.hud`, which `addShop` and the dialogs below dereference, so it must run before
    // them.
    addTopBar(overPanels, root);
    addShop(overPanels, root);

    auto dialogs = holder.canvas("persistentDialogs", dialogsOrder);
    root.hud->SettingPanel = addShortSettingsPanel(dialogs);
    root.hud->AdNotAvailableDialog = addNoVideoDialog(dialogs);

    auto loading = holder.canvas("persistentLoading", loadingOrder).screen("arenaLoadingScreen").hidden();
    loading.image("bike", "BikesTex/Thumbnail/0/0", {480, 300}).offset({0, 70});
    loading.title("title", "LOADING..").offset({0, -120});
    root.loadingScreen = loading;
}

}  // namespace pellion
