/*
 * Builds the garage page of the panel menu and the card of bike statistics. Four carousels, for
 * bikes, riders and the skins of each, lie in the same place at the bottom, with tabs above them
 * and, on the right, room for an offer and the Next button. Three components on the one panel
 * share the work: GaragePanelHandler and SkinPanelHandler receive the cell, arrow and purchase
 * clicks, GarageTabs those of the tabs and Next. They must exist before the widgets, whose click
 * handlers keep references to them.
 */
#include "content/panel_menu/garage_panel.h"

#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/garage/garage_panel_bike_cell.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/garage_tabs.h"
#include "menus/panel/garage/skin_panel_handler.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using Names = std::vector<std::string>;

constexpr float stripWidth = 920;
constexpr float stripHeight = 150;

/// A row of cells between two arrows.
struct Carousel {
    // The whole row, arrows included: this is what gets hidden, while view is only the scrolling
    // part between the arrows.
    ui::Builder strip;
    Ref<ui::ScrollView> view;
    // In the order of the items, so a cell's position here is also the index that its click passes
    // on.
    std::vector<Ref<GaragePanelBikeCell>> cells;
};

// Turns a bare group into a cell. Later children lie over earlier ones, so the order runs from the
// face through the picture and its label to the padlock, the price and the two frames. The cell
// component gets references to the parts that change with its state.
Ref<GaragePanelBikeCell> dressCell(ui::Builder button, const std::string& words)
{
    // The group has no button of its own, and addCarousel hooks a click handler to it afterwards.
    button.add<ui::Button>();
    auto& cell = button.add<GaragePanelBikeCell>();
    cell.bgImage = button.panel("face").stretch().color(palette::raised);
    button.image("Image", "").stretch(ui::Insets::all(4)).offset({0, 4});
    button.shape("nameplate", palette::ink.withAlpha(0.8f), {156, 26}, 11).at(bottom, {0, 5});
    button.heading("label", words).fontSize(23).size(148, 26).at(bottom, {0, 5});
    cell.lockedIconSprite = button.image("padlock", "ui/rewards/lock", {34, 34}).at(topRight, {-4, -6});

    auto price = button.shape("price", palette::ink.withAlpha(0.85f), {}, 9).asRow().padding(ui::Insets::sides(7, 1));
    price.caption("amount", "").fontSize(17).color(palette::gold);
    cell.PriceTag = price.fitContent().at(topLeft, {7, -7}).hidden();

    // The browsed frame gets a thin white border and loses its shadow, so that it can be told from
    // the selected one, which keeps the look of the highlight.
    auto frame = button.highlight("browsed");
    frame.get<ui::Image>().border = {palette::white, 3};
    frame.get<ui::Image>().shadow = {};
    cell.browsedSprite = frame;
    cell.selectedSprite = button.highlight("selected");

    // Pops from 0.8 to full size, overshooting a little before it settles. Being unscaled, it also
    // runs while game time is stopped.
    button.add<DesignerTween>([](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1), 0.25f).from(Vec3(0.8f)).ease(Ease::OutBack).unscaled();
    });
    return cell;
}

// Works for either handler: select receives the index of a clicked cell, step receives -1 or 1
// from the arrows. The handler is captured by reference and must live as long as the widgets; the
// member pointers are copied.
template <class Handler>
Carousel addCarousel(ui::Builder parent, const std::string& name, const Names& items, Handler& handler,
                     void (Handler::*select)(int), void (Handler::*step)(int))
{
    auto strip = parent.row(name + "Strip", 4).size(stripWidth, stripHeight).at(bottomLeft, {theme::margin, 8});
    auto previous = strip.iconButton(name + "Previous", Icon::Back).width(72).key("Left");
    previous.onClick(handler, [&handler, step] { (handler.*step)(-1); });
    // The 152 is what the arrows take: two of 72 and two gaps of 4. That leaves the list 768.
    auto list = strip.scrollList(name + "List", ui::Layout::Kind::Row, 16).size(stripWidth - 152, stripHeight);
    auto next = strip.iconButton(name + "Next", Icon::Next).width(72).key("Right");
    next.onClick(handler, [&handler, step] { (handler.*step)(1); });

    Carousel made{strip, list, {}};
    made.view->onTouched.add(handler, [&handler] { handler.scrollTouched(); });
    // The cells share the window, until there are too many and it scrolls.
    const auto count = static_cast<float>(items.size());
    // Each cell gets an equal share less its gap of 16, but at least 168, which still holds the
    // nameplate of 156. Four items give 752 / 4 - 16 = 172 and take 736 with their gaps, so they
    // fit in 768. Five would get 134.4, are raised to 168 and take 904, so the list scrolls. The
    // inner max keeps an empty list from dividing by zero.
    const float cellWidth = std::max(168.0f, (stripWidth - 168) / std::max(count, 1.0f) - 16);
    for (int i = 0; i < std::ssize(items); ++i) {
        auto button = list.group(name + "Cell." + toText(i)).size(cellWidth, stripHeight - 32);
        made.cells.push_back(dressCell(button, items[i]));
        // i is captured by value, so each cell keeps its own index after the loop has moved on.
        button.onClick(handler, [&handler, select, i] { (handler.*select)(i); });
    }
    return made;
}

// Asks for index 0, 1, 2 and so on until the factory answers null. The size of the list is the
// next index, so each turn must add exactly one name. With three bikes the fourth request ends the
// loop, and names[i] belongs to bike i, as the carousel's clicks require.
Names bikeNames()
{
    Names names;
    while (const auto* bike = game().carFactory.getCarModelByIndex(int(names.size())))
        names.push_back(bike->carModel.carName);
    return names;
}

// Same walk as for the bikes, so a rider's place in the list is the index in the player factory.
// If index 0 is already null, the list and its carousel are empty.
Names riderNames()
{
    Names names;
    while (const auto* rider = game().playerFactory.getPlayerModelByIndex(int(names.size())))
        names.push_back(rider->playerModel.playerName);
    return names;
}

/// Every bike and rider comes in the same finishes.
Names skinNames()
{
    Names names;
    // The first bike speaks for all. Both skin carousels are built from this list, so a skin index
    // has to mean the same finish on every bike and rider. Without any bike the list stays empty.
    if (const auto* bike = game().carFactory.getCarModelByIndex(0)) {
        for (const SkinsModel& skin : bike->getAllSkins())
            names.push_back(skin.Name);
    }
    return names;
}

// The four strips occupy the same place, so three of them start hidden and only the bikes are in
// view. A carousel added here has to start hidden as well and be listed with the handler that
// shows it.
void addCarousels(ui::Builder panel, GaragePanelHandler& garage, SkinPanelHandler& skins, GarageTabs& tabs)
{
    using Garage = GaragePanelHandler;
    auto bikeMode = panel.group("bikeMode");
    const Carousel bikes = addCarousel(bikeMode, "arenaBike", bikeNames(), garage, &Garage::carButtonClicked,
                                       &Garage::carSelectionNavButtonPressed);
    garage.AllCarPanelItems = {bikeMode};
    garage.allBikeCells = bikes.cells;
    garage.scrollRectBikes = bikes.view;
    // The tabs hold the strip, while the garage holds the group around it. The two can be hidden
    // independently, and the bikes are seen only while both are shown.
    tabs.bikeCarousel = bikes.strip;

    // A new rider is the one upgrade that the garage sells.
    const Carousel riders = addCarousel(panel, "arenaRider", riderNames(), garage, &Garage::PlayerButtonClicked,
                                        &Garage::riderNavButtonPressed);
    // Control is split for the riders: the skin handler has the strip among its items, but the
    // clicks and cells belong to the garage handler.
    skins.UpgradePanelItems = {riders.strip.hidden()};
    garage.allPlayerCells = riders.cells;
    garage.ScrollRectPlayer = riders.view;

    using Skins = SkinPanelHandler;
    const Carousel paints = addCarousel(panel, "bikeSkin", skinNames(), skins, &Skins::carButtonClicked,
                                        &Skins::carSelectionNavButtonPressed);
    skins.AllCarPanelItems = {paints.strip.hidden()};
    skins.allBikeCells = paints.cells;
    skins.scrollRectBikes = paints.view;

    // The arrows call the same method as those of the bike skins and pass only -1 or 1, so the
    // handler has to know for itself which of the two carousels is open.
    const Carousel suits = addCarousel(panel, "riderSkin", skinNames(), skins, &Skins::PlayerButtonClicked,
                                       &Skins::carSelectionNavButtonPressed);
    skins.AllPlayerPanelItems = {suits.strip.hidden()};
    skins.allPlayerCells = suits.cells;
    skins.ScrollRectPlayer = suits.view;
}

ui::Builder addTabs(ui::Builder panel, GarageTabs& tabs)
{
    // The strips reach up to 8 + 150 = 158 and this row starts at 164, just clear of them. Four
    // tabs of 216 with gaps of 8 take 888 of the 920.
    auto row = panel.row("BikeToggleButtons", 8).size(stripWidth, 52).at(bottomLeft, {theme::margin, stripHeight + 14});
    const auto addTab = [&](const char* name, const char* words, Icon icon, int toggle) {
        auto tab = row.secondaryButton(name, words).size(216, 52).fontSize(28).withIcon(icon);
        tabs.tabs.push_back({toggle, tab.shape("mark", palette::gold, {196, 6}, 3).at(top, {5, 0})});
        // The tab is already in the list, so the size gives keys from 1 upwards: the first tab
        // answers 1, the fourth 4. Changing the order of the addTab calls changes the keys.
        tab.key(toText(int(tabs.tabs.size()))).onClick(tabs, [&tabs, toggle] { tabs.press(toggle); });
    };
    // The bikes are not among the skin handler's items, so this tab passes none; the other three
    // each name one of its modes.
    addTab("bikesTab", "BIKES", Icon::Bike, SkinPanelHandler::none);
    addTab("bikeSkinsTab", "BIKE SKINS", Icon::Paint, SkinPanelHandler::bikeSkins);
    addTab("ridersTab", "RIDERS", Icon::Helmet, SkinPanelHandler::upgrades);
    addTab("riderSkinsTab", "RIDER SKINS", Icon::Star, SkinPanelHandler::riderSkins);
    return row;
}

/// The place over Next where an offer stands; one is shown at a time.
ui::Builder addOffer(ui::Builder panel, const char* name)
{
    // Starts 164 above the bottom, while Next ends at 44 + 76 = 120, so the two never touch.
    return panel.column(name, 20).at(bottomRight, {-theme::margin, stripHeight + 14}).hidden();
}

// The label is renamed to Buy, the name that the level gate gives to its own text. Both kinds of
// offer use the key B, which works because they are not shown together.
ui::Builder addBuyButton(ui::Builder offer, const char* name)
{
    auto button = offer.secondaryButton(name, "").size(280, 72).color(palette::green).withPicture("ui/rewards/coin");
    button.part("label").object().name = "Buy";
    return button.key("B");
}

ui::Builder addLevelGate(ui::Builder offer, const char* name)
{
    auto gate = offer.panel(name).asColumn(2).size(280, 132);
    // The gate is a plain panel, so it needs a button of its own, with the key set on it directly,
    // before a click handler can be attached.
    gate.add<ui::Button>().keys = {"B"};
    gate.caption("title", "UNLOCK");
    gate.heading("Buy", "").fontSize(34).size(250, 44);
    auto price = gate.row("cost", 8);
    price.image("coin", "ui/rewards/coin", {38, 38});
    price.number("Price", "").color(palette::gold);
    return gate;
}

// Goes under both bike offers, the price and the level gate, with the same action in each. Rider
// and skin offers do without it.
void addLuckyChance(ui::Builder offer, GaragePanelHandler& garage)
{
    auto button = offer.videoButton("luckyChanceButton", "LUCKY CHANCE").size(280, 64).fontSize(32).key("L");
    button.onClick(garage, [&garage] { garage.doubleVideoButtonPressed(); });
}

void addOffers(ui::Builder panel, GaragePanelHandler& garage, SkinPanelHandler& skins)
{
    // The centre pivot makes the lock swell evenly around its place as it breathes up to 1.08.
    auto lock = panel.image("lockSprite", "ui/rewards/lock", {92, 92}).at(bottomRight, {-90, 456}).pivot(centre);
    garage.lockSprite = ui::breathe(lock, 1.08f).hidden();

    auto bikePrice = addOffer(panel, "bikePriceTag");
    addBuyButton(bikePrice, "buyBikeButton").onClick(garage, [&garage] { garage.BuyBikePlayerPressed(); });
    addLuckyChance(bikePrice, garage);
    garage.PriceTag = bikePrice;

    auto bikeGate = addOffer(panel, "bikeLevelTag");
    addLevelGate(bikeGate, "bikeGateButton").onClick(garage, [&garage] { garage.OnBuyBypassongXP(); });
    addLuckyChance(bikeGate, garage);
    garage.AvailableAtTag = bikeGate;

    auto riderPrice = addOffer(panel, "riderPriceTag");
    addBuyButton(riderPrice, "buyRiderButton").onClick(garage, [&garage] { garage.buyPlayerPressed(); });
    garage.PriceTagPlayer = riderPrice;

    auto riderGate = addOffer(panel, "riderLevelTag");
    addLevelGate(riderGate, "riderGateButton").onClick(garage, [&garage] { garage.riderGatePressed(); });
    garage.AvailableTagPlayer = riderGate;

    auto skinPrice = addOffer(panel, "skinPriceTag");
    // For skins the handler keeps the button as well as the offer around it; for the other offers
    // it keeps only the column.
    skins.buySkinButton =
        addBuyButton(skinPrice, "buySkinButton").onClick(skins, [&skins] { skins.BuyBikePlayerPressed(); });
    skins.PriceTag = skinPrice;
}

void addNext(ui::Builder panel, MainMenuUIHandler& menu, GaragePanelHandler& garage, GarageTabs& tabs)
{
    auto place = panel.group("next").size(280, 76).at(bottomRight, {-theme::margin, 44});
    garage.SelectGImage = place;

    auto next = place.primaryButton("panelGarageNextButton", "").key("Return");
    garage.nextButton = next.onClick(tabs, [&tabs] { tabs.nextPressed(); });
    garage.grayNextButton = place.plate("grayNext").size(280, 76).hidden();
    ui::Builder(*garage.grayNextButton).heading("label", "LOCKED").color(palette::grey);

    // The way in may mark the match as waiting only after it has opened the garage.
    const auto label = [&menu, next] { next.get<ui::Text>().text = menu.isGamePlay ? "PLAY" : "DONE"; };
    // The label is set twice: at once, so that the button is never blank, and again through a call
    // with no delay. If isGamePlay turns true just after the panel has opened, DONE becomes PLAY.
    ui::whenShown(place, [&tabs, label] {
        label();
        tabs.callAfter("label", 0, label);
    });
}

// Returns only the bar, the one part that changes with the bike; icon and words stay as they are
// built.
Ref<ui::Image> addStat(ui::Builder card, const std::string& name, Icon icon, const char* words, Color color)
{
    auto stat = card.column(name + "Stat", 2);
    auto line = stat.row("line", 8).size(232, 26);
    line.icon("icon", icon, 22).color(color);
    line.heading("label", words).fontSize(24);
    line.spacer();
    return stat.progressBar(name + "Bar", color).size(232, 14);
}

}  // namespace

void addGaragePanel(PanelMenu& menu)
{
    auto panel = menu.enlist(PanelType::garagePanel, menu.panels.group("garagePanel"));
    auto& garage = panel.add<GaragePanelHandler>();
    auto& skins = panel.add<SkinPanelHandler>();
    auto& tabs = panel.add<GarageTabs>();
    tabs.garagePanel = garage;
    tabs.skinPanel = skins;
    menu.handler.garagePanel = garage;
    menu.handler.skinPanelHandler = skins;
    // The skins have no panel of their own. Both fields lead to the same object, so hiding one
    // hides the other.
    menu.handler.SkinPanel = panel;

    // Added first, so that it lies under the widgets. Its 260 reach past the tabs, which end at
    // 164 + 52 = 216.
    ui::addEdgeShade(panel, bottom, 260);
    addCarousels(panel, garage, skins, tabs);
    garage.BikeToggleButtons = addTabs(panel, tabs);
    addOffers(panel, garage, skins);
    addNext(panel, menu.handler, garage, tabs);
}

CarStatePanelHandler& addCarStatsPanel(ui::Builder canvas)
{
    auto card = canvas.panel("carStatsPanel").hidden().asColumn(10).padding({22, 12, 22, 20}).fitContent();
    card.color(palette::panel.withAlpha(0.92f)).at(left, {theme::margin, 66});
    // The card is 232 wide plus 22 of padding on each side, 276 in all, so it slides in over more
    // than its own width. The handler sits on the card itself and is returned for the caller to
    // fill with a bike's figures.
    auto& stats = ui::slideIn(card, {-320, 0}).add<CarStatePanelHandler>();

    auto top = card.row("top", 6).size(232, 48);
    stats.carName = top.heading("carName", "").fontSize(42).size(166, 48).align(left).color(palette::gold);
    top.image("heart", "ui/rewards/heart", {32, 32});
    stats.LivesText = top.number("bikeLivesText", "").fontSize(30);

    stats.powerSprite = addStat(card, "power", Icon::Bolt, "POWER", palette::orange);
    stats.durabilitySprite = addStat(card, "durability", Icon::Shield, "DURABILITY", palette::green);
    stats.speedSprite = addStat(card, "speed", Icon::Speedometer, "SPEED", palette::gold);
    stats.nitroSprite = addStat(card, "nitro", Icon::Nitro, "NITRO", palette::cyan);
    stats.handlingSprite = addStat(card, "handling", Icon::Handling, "HANDLING", palette::violet);
    return stats;
}

}  // namespace pellion
