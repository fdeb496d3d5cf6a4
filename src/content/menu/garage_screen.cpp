/*
 * Builds the garage: statistics of the bike on view, a strip of bike buttons, the details of a
 * locked bike and the celebration of a new one. The widgets are created here and handed over
 * through GarageUI, whose owner GarageManager is added to the screen first. Bike buttons are not
 * built with the screen; a builder function is left in garageData for them. The listeners here add
 * the shop, confetti, sound and rider's cheer around the manager's own work. The menu's workshop
 * objects, rider and shop panel have to exist before addGarageScreen runs.
 */
#include "content/menu/garage_screen.h"

#include "content/menu/choice_screens.h"
#include "content/theme/effects.h"
#include "core/behaviours/object_switches.h"
#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/garage/bike_item.h"
#include "menus/garage/garage_manager.h"
#include "menus/garage/set_owned_bikes_text.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Shared by the camera move and the rider's cheer, so that both end together.
constexpr float celebrationTime = 3;  // seconds

// Runs once for each button wanted, on an object that the caller has made, and so keeps nothing
// between calls. addBikeStrip registers it.
void buildBikeButton(SceneObject& root)
{
    auto button = ui::Builder(root).size(116, 84);
    button.add<ui::Button>();
    button.panel("face").stretch().get<ui::Image>().color = palette::edge;

    auto& item = button.add<BikeItem>();
    item.bikeImage = button.image("bikeImage", "").stretch(ui::Insets::all(2));
    auto lock = button.shape("bikeLockImage", palette::ink.withAlpha(0.3f), {}, 18).stretch();
    lock.image("padlock", "ui/rewards/lock", {34, 34}).at(bottomRight, {-4, 6});
    item.bikeLockImage = lock;
    item.selectedImage = button.highlight("selectedImage");
    // Every button carries the thumbnails of all bikes, in the order of garageData.bikes. A
    // position in bikePictures is therefore a position in that list, while the file is picked by
    // bikeID.
    for (const BikeModel& bike : game().garageData.bikes)
        item.bikePictures.push_back(bikeThumbnail(bike.bikeID));
}

// Points at two fields of GarageUI that addStat fills in. It holds references, so it is meant to
// be passed straight into the call and not stored.
struct StatWidgets {
    Ref<ui::Text>& text;
    Ref<ui::Image>& bar;
};

// The name is a stem for the children's names: "bikePower" gives "bikePowerStat", "bikePowerText"
// and "bikePowerBar". The text starts empty and gets its value through the Ref stored here.
void addStat(ui::Builder panel, const std::string& name, Icon icon, const char* words, Color color, StatWidgets refs)
{
    auto stat = panel.column(name + "Stat", 5);
    auto line = stat.row("line", 10).size(256, 30);
    line.icon("icon", icon, 26).color(color);
    line.heading("label", words).fontSize(28);
    line.spacer();
    refs.text = line.caption(name + "Text", "");
    refs.bar = stat.progressBar(name + "Bar", color).width(256);
}

void addStatsPanel(ui::Builder screen, GarageUI& refs)
{
    auto panel = screen.panel("bikeStatsPanel").asColumn(14).padding({22, 16, 22, 24}).fitContent();
    panel.color(palette::panel.withAlpha(0.92f)).at(left, {theme::margin, 50});
    // The panel is placed before slideIn gets it, as the slide needs a resting position to end at.
    refs.bikeStatsPanel = ui::slideIn(panel, {-360, 0});
    refs.bikeNameText = panel.heading("bikeNameText", "").fontSize(48).size(256, 52).color(palette::gold);
    addStat(panel, "bikePower", Icon::Bolt, "POWER", palette::orange, {refs.bikePowerText, refs.bikeCurrentPowerImage});
    addStat(panel, "bikeHandling", Icon::Handling, "HANDLING", palette::cyan,
            {refs.bikeHandlingText, refs.bikeCurrentHandlingImage});
    addStat(panel, "bikeBraking", Icon::Brake, "BRAKING", palette::green,
            {refs.bikeBrakingText, refs.bikeCurrentBrakingImage});
}

/// What it takes to get a locked bike: its price, or else the daily reward.
void addLockedDetails(HighwayMenu& menu, ui::Builder screen, GarageUI& refs)
{
    auto panel = screen.panel("bikeLockedDetails").size(280, 226).at(bottomRight, {-theme::margin, 140});
    refs.bikeLockedDetails = ui::slideIn(panel, {100, 0}).hidden();
    panel.image("padlock", "ui/rewards/lock", {76, 76}).at(top, {0, 40});

    auto daily = panel.column("unlockByDailyRewardsObject", 6).offset({0, -14});
    refs.unlockByDailyRewardsObject = daily;
    daily.image("gift", "ui/rewards/gift", {88, 88});
    daily.heading("label", "DAILY GIFT").color(palette::gold);
    daily.caption("hint", "Yours on the seventh day");

    auto buy = panel.secondaryButton("buyIfAvailableButton", "").size(232, 68).at(bottom, {0, 26});
    refs.buyIfAvailableButton = buy.color(palette::green).key("B");
    refs.bikeEarlyAccessText = buy;
    // These two switches keep the button and the daily gift from showing together: enabling the
    // button hides the gift, and disabling it brings the gift back. Whoever shows or hides the
    // button need not know about the gift.
    buy.add<DisableObjectOnEnable>().objectToDisable = daily;
    buy.add<EnableObjectOnDisable>().objectToEnable = daily;

    // These hang on the button, so as to go with it.
    auto price = buy.row("price", 8).at(top, {0, 44}).pivot(bottom);
    price.image("coin", "ui/rewards/coin", {46, 46});
    refs.bikePriceText = price.number("bikePriceText", "").fontSize(42).color(palette::gold);
    auto level = buy.row("xpLevelRequiredObject", 6).at(top, {0, 12}).pivot(bottom);
    refs.xpLevelRequiredObject = level;
    level.caption("label", "or free at rider level");
    refs.xpLevelRequiredText = level.caption("xpLevelRequiredText", "").color(palette::white);

    // This listener comes before the garage's own, and so sees the coins as they were.
    buy.onClick(menu.manager, [shop = menu.refs.shopPanel] {
        GlobalGameManager& manager = game();
        // With a price of 500, a player with 499 coins gets the shop and one with exactly 500 does
        // not. The order matters after a purchase: 800 coins less 500 leaves 300, which would look
        // like too few. The shop panel is captured when the screen is built, so it has to be in
        // menu.refs by then.
        if (manager.gameStateController.getCurrentCoins() < manager.GetCurrentBike().bikePrice)
            shop->show();
    });
}

/// Confetti and a cheering rider for a new bike; one from elsewhere also gets a banner and a camera move.
void addCelebration(HighwayMenu& menu, ui::Builder screen, GarageManager& garage)
{
    ParticleStyle style = particles::confetti();
    // No steady stream, just one burst of 160 pieces for each play() call.
    style.rate = 0;
    style.burst = 160;
    style.speed = {4, 8};
    style.size = {0.04f, 0.07f};
    auto& confetti = menu.refs.garageObject->addChild("confetti").add<ParticleEmitter>(style);
    // Otherwise the confetti would also go off when the garage is merely opened.
    confetti.playsWhenEnabled = false;

    const auto celebrate = [&garage, &confetti, rider = menu.rider->get<Animator>()] {
        confetti.play();
        playEffect(Sfx::reward1);
        rider->play("cheer", 0.2f);
        // Drops the calm-down of an earlier celebration. If a second bike comes two seconds after
        // the first, the rider would otherwise go idle at three seconds, in the middle of the new
        // cheer; this way it happens at five.
        garage.cancelCalls("calmDown");
        garage.callAfter("calmDown", celebrationTime, [rider] { rider->play("idle", 0.3f); });
    };
    GarageManager::OnBikeUnlocked.add(garage, celebrate);

    auto banner = screen.title("overlayImage", "NEW BIKE!").fontSize(96).color(palette::gold);
    garage.garageUI.overlayImage = ui::breathe(banner.at(top, {0, -110}).pivot(centre), 1.1f).hidden();

    SceneObject& lens = menu.refs.garageCamera->object();
    garage.garageUI.revealCamera = lens;
    // The tween is made by a function, run on the camera object. It moves from the offset given in
    // from() to the local origin, so the camera's parent decides where the move ends.
    auto& swoop = lens.add<DesignerTween>([](SceneObject& object) -> Tween& {
        return tweenLocalPosition(object, {}, celebrationTime).from(Vec3(-0.3f, -0.1f, 0.9f)).ease(Ease::InOutSine);
    });
    swoop.id = "0";
    // Playing the camera move sets off the same celebration as OnBikeUnlocked, so the code that
    // plays it need not start the confetti as well. The banner goes when the move is complete.
    swoop.onPlay.add(garage, celebrate);
    swoop.onComplete.add(garage, [banner] { banner.hidden(); });
}

void addBikeStrip(ui::Builder screen, GarageUI& refs)
{
    auto strip = screen.row("bikesScrollContent", 14).at(bottomLeft, {theme::margin, theme::margin + 2});
    refs.bikesScrollContent = ui::slideIn(strip, {0, -44});
    // Stores a name and a builder, not a finished button. It has to be in place before buttons for
    // the strip are made from it.
    game().garageData.bikeItem = {"bikeButton", buildBikeButton};

    auto owned = screen.heading("ownedBikesText", "").fontSize(28).align(left).at(bottomLeft, {theme::margin + 8, 126});
    owned.add<SetOwnedBikesText>();

    refs.leftButton = screen.iconButton("leftButton", Icon::Back).at(bottom, {-270, 132}).key("Left");
    refs.rightButton = screen.iconButton("rightButton", Icon::Next).at(bottom, {270, 132}).key("Right");
}

}  // namespace

// Bike 3 has the picture "bikes/thumbnails/3". Callers pass both selectedBikeIndex and bikeID, so
// the two numberings have to agree for the pictures to match.
ui::Sprite bikeThumbnail(int bikeIndex)
{
    return ui::Sprite("bikes/thumbnails/" + toText(bikeIndex));
}

void addGarageScreen(HighwayMenu& menu)
{
    auto screen = menu.screens.group("garageManager").hidden();
    menu.refs.garageManager = screen;
    // Added before the widgets, because the functions below write into its garageUI.
    auto& garage = screen.add<GarageManager>();
    garage.bikesList = menu.bikes;

    ui::addEdgeShade(screen, top, 130);
    ui::addEdgeShade(screen, bottom, 210);
    menu.refs.garageBackButton = addBackButton(screen, "GARAGE", "garageBackButton");
    menu.refs.garageNextButton = addNextButton(screen, "garageNextButton", "NEXT");
    // Copies the Ref set just above, so this line has to stay after addNextButton.
    garage.garageUI.garageNextButton = menu.refs.garageNextButton;

    addStatsPanel(screen, garage.garageUI);
    addBikeStrip(screen, garage.garageUI);
    addLockedDetails(menu, screen, garage.garageUI);
    addCelebration(menu, screen, garage);
}

}  // namespace pellion
