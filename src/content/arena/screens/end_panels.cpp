/*
 * Builds what can appear when a match is over: the rating request, the rewards, the defeat, and
 * the popups for a new level and a new bike with their sparkles. Everything starts hidden, and the
 * panels are stored in KestoGamePlayUIManager, which also receives the presses of their buttons.
 * The figures are left as placeholders and their widgets handed to RewardsPanelUIManager and
 * VehicleUIUnlockingManager.
 */
#include "arena/hud/rewards_panel_ui_manager.h"
#include "content/arena/screens/match_screens.h"
#include "engine/base/random.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "progression/unlocks/vehicle_ui_unlocking_manager.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using Screens = KestoGamePlayUIManager;

// The five stars are only a picture; the answer comes from the two buttons.
void addRatePanel(ui::Builder panels, Screens& screens)
{
    const auto panel = panels.dialog("rateUsPanel", "RATE US").hidden();
    screens.rateUsPanel = panel;
    const auto stars = panel.row("stars", 8);
    for (int i = 0; i < 5; ++i)
        stars.image("star", "ui/rewards/star", {92, 92});
    panel.paragraph("words", "Enjoying the arena? Tell others what you think.", 580);

    const auto buttons = panel.row("buttons").height(84);
    bindTo(screens, &Screens::rateUsNoPressed, buttons.secondaryButton("rateUsNoButton", "NOT NOW").key("Escape"));
    bindTo(screens, &Screens::rateUsYesPressed, buttons.primaryButton("rateUsYesButton", "RATE").key("Return"));
}

/// Answers the line's number.
ui::Builder addFigure(ui::Builder list, std::string name, Icon icon, std::string words)
{
    // The line's own name is `name` followed by "Line", while the number inside it bears `name`
    // itself. addCoinFigures relies on this to find the line of the total again.
    const auto line = list.plate(name + "Line").size(440, 52).color(palette::raised);
    line.icon("icon", icon, 30).color(palette::cyan).at(left, {22, 0});
    line.heading("words", std::move(words)).fontSize(32).at(left, {66, 0});
    line.image("coin", "ui/rewards/coin", {32, 32}).at(right, {-18, 0});
    // The number is aligned to its right edge, 58 units in, so longer figures grow to the left and
    // leave the coin at the end clear.
    return line.number(std::move(name), "0").fontSize(32).size(130, 44).at(right, {-58, 0}).align(right);
}

void addCoinFigures(ui::Builder parent, RewardsPanelUIManager& rewards)
{
    const auto list = parent.column("coins", 8);
    rewards.FlagText = addFigure(list, "FlagText", Icon::Flag, "FLAGS TAKEN");
    rewards.enemiesKilledText = addFigure(list, "enemiesKilledText", Icon::Skull, "ENEMIES DESTROYED");
    rewards.GoalText = addFigure(list, "GoalText", Icon::Target, "GOALS");
    rewards.positionText = addFigure(list, "positionText", Icon::Trophy, "POSITION");
    // addFigure answers the number, so these two settings change the number alone; the rest of the
    // line is restyled below.
    rewards.totalScore = addFigure(list, "totalScore", Icon::Coin, "TOTAL").fontSize(42).color(palette::gold);

    // Looked up by the name that addFigure made from "totalScore", so renaming that figure means
    // renaming it here too. The line becomes 68 high instead of 52 to hold the larger type.
    const auto total = list.part("totalScoreLine").height(68).color(palette::ink);
    total.get<ui::Image>().border = {palette::gold, 2};
    total.part("icon").color(palette::gold);
    total.part("words").fontSize(42).color(palette::gold);
}

void addXpFigures(ui::Builder parent, RewardsPanelUIManager& rewards)
{
    const auto column = parent.column("xp", 14).width(260);
    // A corner radius far above half of the side turns the 200 by 200 square into a disc.
    const auto medal = column.shape("medal", palette::ink, {200, 200}, 999);
    medal.get<ui::Image>().border = {palette::raised, 14};
    // The ring covers the medal and is hollow, so just its 14 unit border is drawn. That border
    // has the width of the medal's own, which shows through as the track while the ring fills.
    auto& ring = medal.shape("ring", palette::white, {}, 999).stretch().get<ui::Image>();
    ring.hollow = true;
    ring.border = {palette::cyan, 14};
    ring.fill = ui::Image::Fill::Radial;
    // Empty at first; the fill runs from 0 to 1.
    ring.fillAmount = 0;
    medal.heading("caption", "LEVEL").fontSize(30).color(palette::muted).offset({0, 46});
    rewards.xpLevelText = medal.number("xpLevelText", "").fontSize(84).offset({0, -14});

    // The ring and the bar show the same progress and are handed over together, so that they fill
    // alike.
    rewards.XpLoading = {ring, column.progressBar("XpLoading").width(240)};
    rewards.TotalXp = column.chip("TotalXp", "ui/rewards/xp", "0").width(190);
}

void addResultsPanel(ui::Builder panels, Screens& screens)
{
    const auto panel = panels.dialog("gameSuccessPanel", "MATCH REWARDS").width(820).hidden();
    screens.gameSuccessPanel = panel;
    const auto figures = panel.row("rewards", 30);
    // The manager sits on the row of figures, inside the hidden panel, and both columns need it to
    // store their widgets.
    auto& rewards = figures.add<RewardsPanelUIManager>();
    addXpFigures(figures, rewards);
    addCoinFigures(figures, rewards);

    // Four ways out of the results, each with a key of its own: Escape, R, G and Return.
    const auto buttons = panel.row("buttons", 14).height(88);
    bindTo(screens, &Screens::successHomeButtonPressed,
           buttons.iconButton("successHomeButton", Icon::Home).key("Escape"));
    bindTo(screens, &Screens::successRestartButtonPressed,
           buttons.iconButton("successRestartButton", Icon::Restart).key("R"));
    const auto gift = buttons.secondaryButton("successGiftButton", "GIFT").width(210).color(palette::violet);
    bindTo(screens, &Screens::successGiftPressed, gift.withIcon(Icon::Gift).key("G"));
    bindTo(screens, &Screens::OnNextButtonSuccessScreen,
           buttons.primaryButton("successNextButton", "NEXT").key("Return"));
}

// Keeps the keys of the results panel for going home, but Return restarts here, as there is no
// next match to go to.
void addFailPanel(ui::Builder panels, Screens& screens)
{
    const auto panel = panels.dialog("gameFailPanel", "MATCH LOST").hidden();
    screens.gameFailPanel = panel;
    const auto buttons = panel.row("buttons").height(84);
    bindTo(screens, &Screens::failedHomeButtonPressed,
           buttons.iconButton("failedHomeButton", Icon::Home).key("Escape"));
    bindTo(screens, &Screens::failedRestartButtonPressed,
           buttons.primaryButton("failedRestartButton", "RESTART").key("Return"));
}

// Both popups end in the same handler as the home button of the results. Escape also works, though
// it is bound as a quiet key.
void addContinue(ui::Builder popup, std::string name, Screens& screens)
{
    const auto button = popup.primaryButton(std::move(name), "CONTINUE").key("Return").quietKey("Escape");
    bindTo(screens, &Screens::successHomeButtonPressed, button);
}

void addLevelUpPopup(ui::Builder panels, Screens& screens)
{
    const auto popup = panels.dialog("xplevelPopup", "LEVEL UP").width(560).hidden();
    screens.xplevelPopup = popup;
    addPrize(popup, "ui/rewards/xp", {190, 190});
    const auto level = popup.row("level", 16);
    level.title("caption", "LEVEL");
    // This is the number in the popup; the one in the medal of the results belongs to the rewards
    // manager and is spelt xpLevelText.
    screens.XpLevelText = level.title("XpLevelText", "").color(palette::gold);
    addContinue(popup, "xplevelOkButton", screens);
}

void addNewBikePopup(ui::Builder panels, Screens& screens)
{
    // Added to the parent of the panels and not to the popup, which starts out hidden.
    auto& unlocking = panels.add<VehicleUIUnlockingManager>();
    const auto popup = panels.dialog("VehiclePopup", "NEW BIKE").hidden();
    screens.VehiclePopup = popup;
    // addPrize answers the picture itself, so the manager can put the unlocked bike into it.
    unlocking.BikeImage = addPrize(popup, "", {400, 210});
    unlocking.bikeNameText = popup.title("bikeNameText", "").color(palette::gold);
    unlocking.whereText = popup.body("words", "Now on sale in the garage.");
    addContinue(popup, "vehicleOkButton", screens);
}

/// Twinkling stars on both sides of a popup.
void addSparkles(ui::Builder panels, Screens& screens)
{
    const auto sparkles = panels.group("Sparkles").hidden();
    screens.Sparkles = sparkles;
    Random scatter;
    // Even stars go to the right and odd ones to the left, 430 to 610 units from the middle, which
    // leaves the popup clear. Each is 23 units above the one before, from -320 for the first to
    // 301 for the last.
    for (int i = 0; i < 28; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Starts at scale 0, from which the tween grows it to full size and back without end.
        const auto star = sparkles.image("star", "effects/star", Vec2(scatter.range(30.0f, 84.0f))).scale(0);
        star.offset({side * scatter.range(430.0f, 610.0f), -320 + 23.0f * static_cast<float>(i)});
        star.color(i % 3 == 0 ? palette::cyan : palette::gold);
        // The period is drawn once for each star and kept by value, because the tween is made
        // after this pass of the loop. Different periods keep the stars from blinking in step.
        const auto twinkle = [period = scatter.range(0.35f, 0.9f)](SceneObject& object) -> Tween& {
            return tweenScale(object, Vec3(1), period).loops(forever, Loop::Yoyo);
        };
        star.add<DesignerTween>(twinkle).autoPlay = DesignerTween::AutoPlay::WhenShown;
    }
}

}  // namespace

// `panels` is the common parent, and takes the unlocking manager as well as the dialogs. Call this
// once for a screen, since each call adds a new set and overwrites the references in `screens`.
void addEndPanels(ui::Builder panels, Screens& screens)
{
    addRatePanel(panels, screens);
    addResultsPanel(panels, screens);
    addFailPanel(panels, screens);
    addLevelUpPopup(panels, screens);
    addNewBikePopup(panels, screens);
    addSparkles(panels, screens);
}

}  // namespace pellion
