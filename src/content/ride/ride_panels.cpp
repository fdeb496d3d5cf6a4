// The dialogs of a ride, and the fades that end it.
#include "content/bike/controller_settings_panel.h"
#include "content/menu/settings_panel.h"
#include "content/ride/ride_scene.h"
#include "core/behaviours/time_scale_switches.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "riding/hud/hud_widgets.h"
#include "riding/hud/mv_count_animation.h"
#include "riding/hud/ride_summary.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/tutorial/time_scale_setters.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// The same width as a PauseMissionItem, so that mission rows and the result's lines form one
// column.
constexpr float contentWidth = 580;

SelectedMainModeType selectedMode()
{
    return globalProgress().selectedGameMode;
}

// These modes list their missions in the objective and pause panels. In the others, such as
// ENDLESS and DRAGRACE, the objective panel gets the picture of the open road.
bool hasMissions()
{
    return selectedMode() == SelectedMainModeType::CAREER || selectedMode() == SelectedMainModeType::TIMETRIAL;
}

/// Answers the line's number.
ui::Builder addLine(ui::Builder list, std::string name, Icon icon, std::string words)
{
    const auto line = list.plate(name + "Line").size(contentWidth, 48).color(palette::raised);
    line.icon("icon", icon, 30).color(palette::cyan).at(left, {22, 0});
    line.heading("words", std::move(words)).fontSize(30).at(left, {66, 0});
    return line.number(std::move(name), "0").fontSize(32).size(240, 40).at(right, {-24, 0}).align(right);
}

// Any mode other than CAREER and ENDLESS takes the TIMETRIAL record, and that includes DRAGRACE.
// The pause panel therefore leaves this line out in a drag race, and the objective panel builds it
// inside a column that starts hidden.
void addRecord(ui::Builder list)
{
    auto& record = addLine(list, "highScoreText", Icon::Trophy, "BEST SCORE").add<HighScoreText>();
    if (selectedMode() == SelectedMainModeType::CAREER)
        record.scoreType = ScoreType::CAREER;
    else
        record.scoreType = selectedMode() == SelectedMainModeType::ENDLESS ? ScoreType::ENDLESS : ScoreType::TIMETRIAL;
}

// The delay is the length of the swelling, not a pause before it: with 0.3 the number grows from
// 0.6 to full size in 0.3 seconds. The tween is unscaled, so it runs even while the game clock
// stands still. EnableCountAnimationOnTweenComplete ties the count to the end of that tween, so
// all three components belong together on the number's object.
ui::Builder countingUp(ui::Builder number, float delay)
{
    number.add<MV_CountAnimation>();
    const auto swell = [delay](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1), delay).from(Vec3(0.6f)).unscaled();
    };
    number.add<DesignerTween>(swell).autoPlay = DesignerTween::AutoPlay::Once;
    number.add<EnableCountAnimationOnTweenComplete>();
    return number;
}

ui::Builder addReviveClock(ui::Builder panel)
{
    const auto clock = panel.shape("clock", palette::ink, {190, 190}, 999);
    // The ring is what comes back to the caller, because its radial fill shows the time that is
    // left. Only its 14 wide amber border is drawn, so the ink disc and the heart stay visible
    // through the middle.
    const auto ring = clock.shape("reviveFillImage", palette::white, {}, 999).stretch();
    auto& fill = ring.get<ui::Image>();
    fill.hollow = true;
    fill.border = {palette::amber, 14};
    fill.fill = ui::Image::Fill::Radial;
    clock.image("heart", "ui/rewards/heart", {124, 124});

    // The tip sits at the top of the hand's group and not in its middle, which puts it on the
    // ring. The follower gets the ring's image to read and the hand to move.
    const auto hand = clock.group("hand");
    hand.shape("tip", palette::white, {24, 24}, 999).at(top, {0, 5});
    auto& follower = clock.add<MoveImageWithFill>();
    follower._bar = fill;
    follower._button = hand;
    return ring;
}

ui::Builder addFade(ui::Builder canvas, std::string name, float duration)
{
    const auto fade = canvas.overlay(std::move(name)).color(palette::ink).hidden();
    // Unscaled, so that the screen also darkens while the game clock is stopped. The overlay stays
    // fully dark afterwards, as nothing here hides it.
    const auto darken = [duration](SceneObject& object) -> Tween& {
        return tweenAlpha(*object.get<ui::Image>(), 1, duration).from(0).unscaled();
    };
    fade.add<DesignerTween>(darken).autoPlay = DesignerTween::AutoPlay::WhenShown;
    return fade;
}

}  // namespace

void addObjectivePanel(RideScene& scene)
{
    const auto panel = scene.canvas.dialog("objectivePanel", "OBJECTIVE").hidden();
    panel.color(palette::dim.withAlpha(0.45f));
    panel.add<DisableObjectAfterOkPressed>();
    scene.refs.objectivePanel = panel;

    const bool isCareer = selectedMode() == SelectedMainModeType::CAREER;
    const auto level = panel.heading("levelNumberText", "").color(palette::gold);
    // The heading is built in each mode so that its ref is set, but only a career shows it.
    level.object().setActive(isCareer);
    scene.refs.levelNumberText = level;
    // Left empty here. addMissions hands this column to the mission list, so this panel has to be
    // built before that runs.
    scene.objectiveMissionsParent = panel.column("objectiveMissionsParent", 8).width(contentWidth);
    scene.objectiveMissionsParent->setActive(hasMissions());

    // The column starts hidden and holds objectiveText, so whoever writes that text also has to
    // show the column.
    const auto openRoad = panel.column("objective", 16).hidden();
    if (!hasMissions())
        openRoad.image("picture", "ui/rewards/map", {140, 140});
    scene.refs.objectiveText = openRoad.heading("objectiveText", "").size(contentWidth, 48);
    addRecord(openRoad);

    // The panel takes its first button for the one that starts the ride.
    const auto buttons = panel.group("buttons").size(contentWidth, 84);
    // The buttons are in a group with explicit offsets, so that RIDE can come first in the tree
    // and still stand to the right of the home button. In a row, the order of adding would decide
    // the places.
    scene.refs.objectiveOkButton = buttons.primaryButton("objectiveOkButton", "RIDE").offset({52, 0}).key("Return");
    const auto home = buttons.iconButton("objectiveHomeButton", Icon::Home).offset({-150, 0}).key("Escape");
    home.onClick(scene.manager, [&manager = scene.manager] { manager.ButtonClicked("Home"); });
}

void addPausePanel(RideScene& scene)
{
    // Wide enough for four tools beside the resume button.
    const auto panel = scene.canvas.dialog("pausePanel", "PAUSED").width(contentWidth + 180).hidden();
    panel.add<SetTimeScaleToZero>();
    scene.refs.pausePanel = panel;

    const bool isCareer = selectedMode() == SelectedMainModeType::CAREER;
    // Read by addMissions later, just like the column of the objective panel.
    scene.pauseMissionsParent = panel.column("pauseMissionsParent", 8).width(contentWidth);
    scene.pauseMissionsParent->setActive(hasMissions());
    // So ENDLESS and TIMETRIAL show the record. A time trial has both its missions and the record
    // here, a career only missions and a drag race neither.
    if (!isCareer && selectedMode() != SelectedMainModeType::DRAGRACE)
        addRecord(panel);

    const auto buttons = panel.row("buttons", 14).height(88);
    scene.refs.pauseHomeButton = buttons.iconButton("pauseHomeButton", Icon::Home).key("M");
    // The first entry of restartButtons. The result panel appends its own and then reads the last,
    // so this panel must be built earlier.
    scene.refs.restartButtons.push_back(buttons.iconButton("pauseRestartButton", Icon::Restart).key("R"));
    // The control settings are the highway's; a drag race has buttons of its own that no setting moves.
    if (selectedMode() != SelectedMainModeType::DRAGRACE) {
        const auto controls = buttons.iconButton("pauseControlsButton", Icon::Handling).key("C");
        const auto controlsPanel = addControllerSettingsPanel(scene.canvas);
        // The builder is captured by value, since the local is gone when the button is clicked.
        controls.onClick(scene.manager, [controlsPanel] { controlsPanel.object().show(); });
    }
    const auto settings = buttons.iconButton("pauseSettingsButton", Icon::Settings).key("S");
    scene.refs.resumeButton =
        buttons.primaryButton("resumeButton", "RESUME").key("Return").quietKey("Escape").quietKey("P");

    const auto settingsPanel = addShortSettingsPanel(scene.canvas);
    settings.onClick(scene.manager, [settingsPanel] { settingsPanel.object().show(); });
}

void addRevivePanel(RideScene& scene)
{
    GameplayUI& refs = scene.refs;
    // The title is empty at first, and the panel is also handed out as reviveText so that it can
    // be filled in during the ride.
    const auto panel = scene.canvas.dialog("revivePanel", "").hidden();
    refs.revivePanel = panel;
    refs.reviveText = panel;
    refs.reviveFillImage = addReviveClock(panel);
    panel.body("offer", "Ride on from here with all your lives?");

    const auto buttons = panel.row("buttons").height(84);
    refs.reviveNoButton = buttons.secondaryButton("reviveNoButton", "NO THANKS").key("Escape");
    // The label takes the price from the constant itself, so a new price shows up here without
    // further change.
    const auto forCoins =
        buttons.primaryButton("reviveWithCoinsButton", toText(PellionGameManager::revivePrice) + "  REVIVE");
    refs.reviveWithCoinsButton = forCoins.withPicture("ui/rewards/coin").width(300).key("Return");
    // Both offers answer to Return, which suits showing one of them at a time.
    refs.reviveWithVideoButton = buttons.videoButton("reviveWithVideoButton", "REVIVE").key("Return");
}

void addResultPanel(RideScene& scene)
{
    GameplayUI& refs = scene.refs;
    const auto panel = scene.canvas.dialog("levelFailedPanel", "GAME OVER").spacing(12).hidden();
    panel.add<RideSummary>();
    // One dialog serves both endings, so the title and levelCompletionText have to say which one
    // it was.
    refs.levelFailedPanel = panel;
    refs.levelCompletePanel = panel;
    // Declining the revival leads straight to the result. The button is dereferenced here, so
    // addRevivePanel must have run before.
    refs.reviveNoButton->onClick.add(scene.manager, [panel] { panel.object().show(); });
    refs.levelCompletionText = panel.title("levelCompletionText", "").fontSize(56);

    const auto lines = panel.column("lines", 6);
    refs.totalDistanceText = addLine(lines, "totalDistanceText", Icon::Distance, "DISTANCE");
    refs.levelScoreText = countingUp(addLine(lines, "levelScoreText", Icon::Star, "SCORE"), 0.3f);
    refs.totalCoinsRewardText =
        countingUp(addLine(lines, "totalCoinsRewardText", Icon::Coin, "COINS").color(palette::gold), 0.3f);
    panel.caption("forfeit", "A restart gives up these coins.");
    // Stays empty until addXpBars puts the level ring into it.
    scene.resultXpParent = panel.column("resultXpParent").width(contentWidth);

    // The XP bar makes them usable when it has filled.
    const auto buttons = panel.row("buttons").height(84);
    refs.restartButtons.push_back(buttons.secondaryButton("restartButton", "RESTART").withIcon(Icon::Restart).key("R"));
    refs.levelFailedHome =
        buttons.primaryButton("levelFailedHome", "COLLECT").withIcon(Icon::Home).key("Return").quietKey("Escape");
    refs.levelCompleteNextButton = buttons.iconButton("levelCompleteNextButton", Icon::Next);
    // The last restart button is the one added just above; the pause panel's comes earlier in the
    // list and stays usable. They are locked so that nobody leaves before the XP has been counted.
    for (const auto& button : {refs.restartButtons.back(), refs.levelFailedHome, refs.levelCompleteNextButton})
        button->usable = false;
}

void addFades(RideScene& scene)
{
    // A won ride puts its camera out in the frame that shows `fadeImage`, so the view is darkened just before.
    constexpr float curtainTime = 0.5f;  // seconds
    const auto curtain = addFade(scene.canvas, "curtain", curtainTime);
    PellionGameManager::OnAllMissionsCompleteEvent.add(scene.manager, [&manager = scene.manager, curtain] {
        // The curtain starts early by its own length, so it is fully dark just as the wait ends:
        // with a wait of 2 seconds it starts at 1.5. The wait has to be at least 0.5, or the delay
        // would be negative. The setting is read when the missions are complete, not while the
        // scene is built.
        const float delay = manager.gameSettings.waitBeforeLevelComplete - curtainTime;
        manager.callAfter("curtain", delay, [curtain] { curtain.object().show(); });
    });

    scene.refs.fadeImage = addFade(scene.canvas, "fadeImage", 0.5f);
    // addXpBars later hangs the rays and the large level ring under this one, so the fades have to
    // be made before it runs.
    scene.refs.levelCompleteFadeImage = addFade(scene.canvas, "levelCompleteFadeImage", 0.2f);
}

}  // namespace pellion
