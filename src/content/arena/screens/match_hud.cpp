// The readings of a match keep to the top; the bike's controls have the bottom corners.
#include "content/arena/riders/bike_controls.h"
#include "content/arena/screens/match_screens.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "kits/indicators/mini_map.h"
#include "kits/indicators/off_screen_indicator.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using Screens = KestoGamePlayUIManager;
using theme::margin;

// Given as a positive distance and negated where it is used, since y runs upwards from the top
// edge.
constexpr float topMargin = 16;

/// Gives a widget the throbbing frame with which the tutorial points it out.
ui::Builder withHighlight(ui::Builder widget, float cornerRadius = 16)
{
    // The negative inset makes the frame reach 9 units past the widget on each side. It stays
    // hidden until the tutorial shows it, which also sets off the throb.
    const auto frame = widget.highlight("tutorialHighlight").stretch(ui::Insets::all(-9)).hidden();
    frame.get<ui::Image>().cornerRadius = cornerRadius;
    frame.object().setSiblingIndex(0);  // the tutorial takes the first tween that it finds
    const auto throb = [](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1.12f), 0.35f).loops(forever, Loop::Yoyo);
    };
    frame.add<DesignerTween>(throb).autoPlay = DesignerTween::AutoPlay::WhenShown;
    // Answers the widget and not the frame, so a call can be wrapped round a widget where it is
    // stored.
    return widget;
}

// The row at the top left: pause, a button to relocate, and the lives. The lives go both to the
// screens, for their text, and to the match, as a place for the tutorial to point at.
void addCorner(ui::Builder hud, Screens& screens, KestoGameManager& match)
{
    const auto row = hud.row("corner", 14).at(topLeft, {margin, -topMargin});
    bindTo(screens, &Screens::pauseButtonPressed,
           row.iconButton("pauseButton", Icon::Pause).size(72, 56).key("Escape").quietKey("P").clickedWhenAway());
    bindTo(screens, &Screens::relocatePressed, row.iconButton("relocateButton", Icon::Road).size(72, 56).key("R"));

    const auto lives = row.chip("lives", "ui/rewards/heart", "").width(112).color(palette::glass).offset({12, 0});
    screens.livesText = lives;
    match.livesTransform = withHighlight(lives);

    // Hangs below the row: that ends 16 + 56 = 72 units from the top and the offer begins at 96.
    // It is a child of the HUD and not of the row, so showing it does not push the row's buttons
    // about.
    const auto offer = hud.videoButton("nitroOfferButton", "NITRO").size(190, 56).fontSize(32).key("V").hidden();
    screens.nitroOfferButton = bindTo(screens, &Screens::OnNosAdsButtonPressed, offer.at(topLeft, {margin, -96}));
}

// The plate of one side of the score, edged in that side's colour and already framed for the
// tutorial.
ui::Builder addSide(ui::Builder line, std::string name, Color color, float width)
{
    const auto plate = line.plate(std::move(name)).size(width, 62);
    plate.get<ui::Image>().border = {color, 2.5f};
    return withHighlight(plate);
}

// The two plates mirror each other, with the player's on the left and the enemy's on the right, so
// that the two scores lie at the outer ends.
void addScoreLine(ui::Builder hud, Screens& screens, KestoGameManager& match)
{
    const auto line = hud.row("scoreLine", 10).at(top, {0, -topMargin});

    const auto own = addSide(line, "ownGoals", palette::cyan, 270);
    match.ownGoalsTransform = own;
    own.icon("flag", Icon::Flag, 28).color(palette::gold).at(left, {18, 0});
    // The gold number and the caption after it read as one, the flags still to go; the score
    // proper is the larger number on the right.
    screens.leftFlag = own.number("leftFlag", "").fontSize(30).color(palette::gold).size(28, 36).at(left, {46, 0});
    own.caption("toGo", "TO GO").fontSize(15).at(left, {76, -4});
    own.heading("name", "YOU").fontSize(34).color(palette::cyan).at(right, {-70, 0});
    screens.playerScore = own.number("playerScore", "").fontSize(48).size(50, 54).at(right, {-16, 0});

    const auto enemy = addSide(line, "aiGoals", palette::orange, 270);
    match.aiGoalsTransform = enemy;
    screens.aiScore = enemy.number("aiScore", "").fontSize(48).size(50, 54).at(left, {16, 0});
    enemy.heading("name", "ENEMY").fontSize(34).color(palette::orange).at(left, {72, 0});
    const auto thumb = enemy.image("enemyThumb", "", {50, 50}).at(right, {-20, 0});
    // Half of the picture's 50 units, which makes it round.
    thumb.get<ui::Image>().cornerRadius = 25;
    screens.enemyThumb = thumb;
}

// The frame is 184 units wide and the plan 176, which leaves an edge of 4 all round. The plan's
// image goes to the match setup, and the map component on it to the match.
void addMiniMap(ui::Builder hud, KestoGameManager& match, MatchSetup& setup)
{
    const auto frame = hud.shape("miniMap", palette::glass, {184, 184}, 16).at(topRight, {-margin, -topMargin});
    frame.get<ui::Image>().border = {palette::edge, 2};
    const auto plan = frame.image("plan", "", {176, 176});
    setup.mapImage = plan;

    auto& map = plan.add<MiniMap>();
    // Searched for upwards from the HUD, so the canvas has to have its OffScreenIndicator before
    // the HUD is built.
    map.indicators = hud.object().getInParents<OffScreenIndicator>();
    map.blips = plan.group("blips");
    // Has no size, so both arrows centre on the point that the map moves. The dark one is 6 units
    // larger and comes first, which gives the white one a rim.
    const auto marker = plan.group("targetMarker").size(0, 0);
    marker.icon("rim", Icon::Arrow, 26).color(palette::ink);
    marker.icon("arrow", Icon::Arrow, 20).color(palette::white);
    map.targetMarker = marker;
    match.miniMap = map;
}

}  // namespace

// Builds the HUD under one group, so hiding `playHud` takes the readings and the bike's controls
// away together. The references that it leaves in `screens`, `match` and `setup` are how those
// reach the widgets later.
void addMatchHud(ui::Builder canvas, Screens& screens, KestoGameManager& match, MatchSetup& setup)
{
    const auto hud = canvas.group("playHud");
    screens.playHud = hud;
    addCorner(hud, screens, match);
    addScoreLine(hud, screens, match);
    addMiniMap(hud, match, setup);

    const BikeControlWidgets controls = addBikeControls(hud);
    // Far above half of any button's size, so the frames become circles like the buttons they
    // surround.
    constexpr float round = 999;
    match.nitroButtonTransform = withHighlight(controls.nitroButton, round);
    match.jumpButtonTransform = withHighlight(controls.jumpButton, round);
    match.cameraButtonTransform = withHighlight(controls.cameraButton, round);

    // Sits at the bottom in the middle, between the two groups of bike controls.
    const auto skip = hud.secondaryButton("skipTutorialButton", "SKIP").width(200).at(bottom, {0, 36}).key("Tab");
    screens.skipTutorialButton = bindTo(screens, &Screens::skipPressedTutorial, skip.hidden());
}

}  // namespace pellion
