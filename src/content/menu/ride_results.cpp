/*
 * Builds the hidden results panel that tallies a ride: four lines of figures, an offer to double
 * the coins, and the buttons that lead on. The widgets are handed to a GameOverPanelMM on the same
 * panel, which gets the texts and the column of buttons to work with. The caller receives the
 * panel and three of its buttons, none of which has a click handler yet.
 */
#include "content/menu/ride_results.h"

#include "content/theme/motion.h"
#include "engine/animation/animator.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "progression/results/game_over_panel_mm.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr float lineWidth = 540;

/// Answers the line's number, whose first child is a tick.
ui::Builder addLine(ui::Builder list, std::string name, Icon icon, std::string words, std::string blank)
{
    const auto line = list.plate(name + "Line").size(lineWidth, 56).color(palette::raised);
    line.icon("icon", icon, 34).color(palette::cyan).at(left, {22, 0});
    line.heading("words", std::move(words)).fontSize(34).at(left, {70, 0});

    const auto number = line.number(std::move(name), std::move(blank)).size(200, 44).at(right, {-62, 0}).align(right);
    // Hangs off the number's right edge, which stops 62 short of the line's, so the tick's centre
    // lands 62 - 28 = 34 from the end. The centre pivot lets it pop out of its own middle.
    const auto tick = number.icon("tick", Icon::Tick, 28).color(palette::green).at(right, {28, 0}).pivot(centre);
    tick.hidden().add<ui::PopIn>().startScale = 0;
    return number;
}

/// The lines slide in one after another.
void addEntrance(ui::Builder lines)
{
    constexpr float stagger = 0.08f;  // seconds
    constexpr float slideTime = 0.25f;
    // Row i starts 0.08 * i seconds in and takes 0.25 to arrive. At 0.125 s the first row has away
    // = 0.5, so it stands 10 to the left at half opacity. The last of four rows arrives at 0.24 +
    // 0.25 = 0.49 s, within the clip's 0.6; a sixth row would need 0.65 and a longer clip.
    const auto slide = [](SceneObject& list, float time) {
        for (int i = 0; i < list.childCount(); ++i) {
            const float away = 1 - clamp01((time - stagger * static_cast<float>(i)) / slideTime);
            ui::Builder(list.child(i)).offset({-40 * away * away, 0}).opacity(1 - away);
        }
    };
    lines.add<Animator>().addState({"enter", {.length = 0.6f, .pose = slide}});
}

void addLines(ui::Builder panel, GameOverPanelMM& tally)
{
    const auto lines = panel.column("gameOverPanel", 8).at(top, {0, -62});
    // The list is still empty here. The pose counts the children each time it runs, so the lines
    // added below are included.
    addEntrance(lines);
    tally.gameOverPanel = lines;
    tally.distanceText = addLine(lines, "distanceText", Icon::Distance, "DISTANCE", "0 KM");
    tally.bestDistance = addLine(lines, "bestDistance", Icon::Trophy, "BEST DISTANCE", "").color(palette::muted);

    const auto coins = addLine(lines, "coinsText", Icon::Coin, "COINS", "$ 0").color(palette::gold);
    // Swells to one and a half times its size and back, in two yoyo passes of 0.25 s.
    coins.add<DesignerTween>(
        [](SceneObject& object) -> Tween& { return tweenScale(object, Vec3(1.5f), 0.25f).loops(2, Loop::Yoyo); });
    tally.coinsText = coins;
    tally.scoreText = addLine(lines, "scoreText", Icon::Star, "SCORE", "0");
}

}  // namespace

RideResults addRideResults(ui::Builder screen)
{
    const auto panel = screen.panel("gameOverUI").size(620, 516).hidden();
    panel.add<ui::PopIn>();
    auto& tally = panel.add<GameOverPanelMM>();
    tally.waitBeforeEveryTransition = 0.5f;

    // Centred on the panel's top edge, so 36 of its 72 stand above it. The lines begin 62 down and
    // clear the lower half by 26.
    const auto ribbon = panel.plate("ribbon").size(480, 72).color(palette::orange).at(top).pivot(centre);
    tally.titleText = ribbon.heading("titleText", "").fontSize(54);
    addLines(panel, tally);

    const auto buttons = panel.column("panelButtons", 16).at(bottom, {0, 24}).hidden();
    buttons.add<ui::PopIn>();
    tally.panelButtons = buttons;

    const auto offer = buttons.videoButton("doubleCoinsButton", "DOUBLE COINS").size(380, 68).key("V");
    tally.doubleCoinsButton = offer.onClick(tally, [&tally] { tally.WatchVideo(); });
    tally.doubleCoinsParent = offer;

    const auto ways = buttons.row("ways");
    // The screen's back button leads home too, and its cap already says that Escape does.
    tally.home = ways.secondaryButton("gameOverHomeButton", "HOME").withIcon(Icon::Home).quietKey("Escape");
    tally.restart = ways.primaryButton("gameOverRestartButton", "RESTART").withIcon(Icon::Restart).key("Return");
    // Shares Return with RESTART, so the two are alternatives. The tally is given no reference to
    // this one; the returned struct is how the caller reaches it.
    const auto onward = ways.primaryButton("afterGameOverContinueButton", "CONTINUE").width(380).key("Return");
    return {.panel = panel, .continueButton = onward, .restartButton = tally.restart, .homeButton = tally.home};
}

}  // namespace pellion
