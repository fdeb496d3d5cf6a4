// The readings of a ride. They keep to the top: the cockpit and the controls have the rest.
#include "content/ride/ride_scene.h"
#include "core/behaviours/restorers.h"
#include "core/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "riding/hud/mission_progress_script.h"
#include "riding/hud/ride_dashboard_display.h"
#include "riding/hud/time_left_script.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using theme::margin;

// The chip that comes back has parts named "picture" and "label", which addPauseAndCounters
// fetches to animate them.
ui::Builder addCounter(ui::Builder row, std::string name, std::string picture, std::string words)
{
    return row.chip(std::move(name), std::move(picture), std::move(words)).width(128).color(palette::glass);
}

Animator& addHeartbeat(ui::Builder heart)
{
    constexpr float beatTime = 0.7f;  // seconds
    // A double beat that dies away. While time runs from 0 to 0.7, left falls from 1 to 0 and the
    // sine passes through two humps. At 0.175 s left is 0.75 and the scale is 1 + 0.7 * 0.75 =
    // 1.525; at 0.525 s left is 0.25 and the scale is 1.175. Both ends give exactly 1, so the
    // heart neither jumps at the start nor at the return to rest.
    const auto beat = [](SceneObject& object, float time) {
        const float left = 1 - time / beatTime;
        object.setLocalScale(Vec3(1 + 0.7f * left * std::abs(std::sin(2 * pi * left))));
    };

    auto& animator = heart.add<Animator>();
    // The rest pose writes scale 1 itself, so a beat that ends a little short of its length leaves
    // no swelling behind.
    animator.addState({"rest", {.pose = [](SceneObject& object, float) { object.setLocalScale(Vec3(1)); }}});
    animator.addState({"beat", {.length = beatTime, .pose = beat}});
    // The "crash" parameter starts the beat, and the way back to rest names no parameter.
    animator.addTransition({.to = "beat", .parameter = "crash"});
    animator.addTransition({.from = "beat", .to = "rest"});
    return animator;
}

void addPauseAndCounters(ui::Builder readings, GameplayUI& refs)
{
    const auto row = readings.row("counters", 24).at(topLeft, {margin, -margin + 8});
    // Escape and P pause here, and the resume button of the pause panel answers to the same two
    // keys, so either key works as a toggle.
    refs.pauseButton =
        row.iconButton("pauseButton", Icon::Pause).size(72, 56).key("Escape").quietKey("P").clickedWhenAway();

    const auto lives = addCounter(row, "lives", "ui/rewards/heart", "3/3");
    // The heart is scaled by its animator, so its pivot moves to the centre to make it swell
    // evenly to all sides. The offset then places it by that new pivot.
    const auto heart = lives.part("picture").pivot(centre).offset({20, 0});
    refs.remainingLivesText = lives;
    refs.healthImage = heart;
    refs.healthAnimator = addHeartbeat(heart);

    const auto coins = addCounter(row, "coinsCollected", "ui/rewards/coin", "0");
    refs.coinsText = coins;
    // The label jumps to 1.6 and shrinks back to 1, its normal size, so playing this for coin
    // after coin does not make it grow.
    refs.coinsTextAnimation =
        coins.part("label").color(palette::gold).add<DesignerTween>([](SceneObject& label) -> Tween& {
            return tweenScale(label, Vec3(1), 0.3f).from(Vec3(1.6f));
        });
}

void addSpeed(ui::Builder readings, RideDashboardDisplay& dashboard)
{
    const auto plate = readings.plate("speedPlate").size(184, 64).at(top, {0, -margin + 8});
    // Aligned right, so that added digits grow to the left and the last one keeps its distance
    // from the unit.
    dashboard.speed = plate.number("speed", "0").fontSize(50).size(100, 56).at(left, {14, 0}).align(right);
    plate.caption("unit", "KM/H").fontSize(17).at(right, {-18, -10});
}

/// A caption on the left and a number on the right.
ui::Builder addReading(ui::Builder plate, std::string name, std::string caption, float size, float y)
{
    // The plates lean, so the inset shifts with the height: caption and number both move by y *
    // slant and stay in line with the edges. Score at y 18 and distance at y -22 shift in opposite
    // directions, and the pace at y 0 does not shift. The number's box is 4 higher than its font,
    // so size 40 gets 150 x 44.
    plate.caption(name + "Caption", std::move(caption)).fontSize(16).at(left, {22 + y * theme::slant, y});
    const auto number = plate.number(std::move(name), "0").fontSize(size).size(150, size + 4);
    return number.at(right, {-22 + y * theme::slant, y}).align(right);
}

void addScoreAndDistance(ui::Builder readings, RideDashboardDisplay& dashboard, GameplayUI& refs)
{
    const auto plate = readings.plate("scorePlate").size(256, 88).at(topRight, {-margin, -margin + 8});
    dashboard.score = addReading(plate, "score", "SCORE", 40, 18).color(palette::gold);
    const auto distance = addReading(plate, "distance", "KM", 28, -22);
    // One number serves three fields: the dashboard writes it, and the refs hold it both as a text
    // and as an object. The caption and the plate are separate objects, so switching distanceUI
    // off leaves them in place.
    dashboard.distance = distance;
    refs.distanceText = distance;
    refs.distanceUI = distance;

    const auto pace = readings.plate("pacePlate").size(256, 28).at(topRight, {-margin - 12, -108});
    refs.inGameScoreText = addReading(pace, "inGameScoreText", "PACE", 19, 0);
    // This lies on the pace plate and starts hidden. Its caption starts empty, so it needs a text
    // before it is shown.
    const auto stopwatch = pace.row("highSpeedUI", 4).offset({-2, 0}).hidden();
    stopwatch.icon("icon", Icon::Clock, 16).color(palette::muted);
    refs.inGameHighSpeedText = stopwatch.caption("inGameHighSpeedText", "").fontSize(16).width(46).align(left);
    refs.highSpeedUI = stopwatch;
}

/// Answers the badge's number.
ui::Builder addBadge(ui::Builder readings, std::string name, Icon icon, std::string words, Color color, float y)
{
    // The plate is what starts hidden, while the caller gets the number inside it. Showing the
    // number alone would therefore bring nothing on screen; its plate has to be shown too.
    const auto badge = readings.plate(name + "Badge").size(256, 42).color(color.withAlpha(0.88f)).hidden();
    badge.at(topRight, {-margin - 12, y});
    badge.icon("icon", icon, 30).at(left, {16, 0});
    badge.heading("words", std::move(words)).fontSize(28).at(left, {52, 0});
    return badge.number(std::move(name), "0").fontSize(28).size(72, 36).at(right, {-16, 0}).align(right);
}

ui::Builder addMeter(ui::Builder parent, std::string name, Color color)
{
    const auto meter = parent.shape(std::move(name), palette::glass, {300, 12}, 6);
    // The slider serves only as a gauge: it takes no input and has no look of its own, and its
    // value shows through the stretched fill. The builder that comes back is the slider's object,
    // which lets callers assign it straight to a slider field.
    auto& slider = meter.add<ui::Slider>();
    slider.usable = false;
    slider.look = ui::Look::none();
    slider.fill = meter.shape("fill", color, {}, 6).stretch();
    return meter;
}

void addBadges(ui::Builder readings, RideDashboardDisplay& dashboard)
{
    // The badges have fixed places 48 apart: -146, -194 and -242. At a height of 42 that leaves
    // gaps of 6. On screen the combo is the middle one, although it is added last, and a hidden
    // badge leaves its place empty.
    dashboard.highSpeed = addBadge(readings, "highSpeed", Icon::Speedometer, "HIGH SPEED", palette::blue, -146);
    dashboard.oppositeDirection = addBadge(readings, "wrongWay", Icon::WrongWay, "WRONG WAY", palette::red, -242);
    dashboard.combo = addBadge(readings, "combo", Icon::Combo, "COMBO", palette::orange, -194);

    const auto bomb = addMeter(readings, "bombSlider", palette::red).at(topLeft, {margin, -290}).hidden();
    dashboard.bombSlider = bomb;
}

void addBadgeCounter(ui::Builder readings, GameplayUI& refs)
{
    const auto plate = readings.plate("pickupParentUI").size(150, 46).at(top, {0, -104}).hidden();
    plate.icon("icon", Icon::Badge, 32).color(palette::gold).at(left, {16, 0});
    refs.pickupText = plate.number("pickupText", "").fontSize(28).stretch({52, 4, 12, 4});
    refs.pickupParentUI = plate;
}

void addTimer(RideScene& scene, ui::Builder readings, RideDashboardDisplay& dashboard)
{
    const auto timer = readings.plate("timerUI").size(220, 56).at(top, {0, -88}).hidden();
    const auto clock = timer.icon("icon", Icon::Clock, 36).at(left, {18, 0});
    const auto label = timer.number("timeLeft", "").fontSize(40).stretch({60, 4, 20, 4}).align(right);
    dashboard.timeLeft = label;
    scene.refs.timerUI = timer;

    // This goes back and forth without end, so it never completes and may be stopped at any shade
    // between the part's own colour and red. That is why each part also gets a ResetColorObject
    // below.
    const auto blush = [](SceneObject& object) -> Tween& {
        return tweenColor(*object.get<ui::Graphic>(), palette::red, 0.25f).loops(forever, Loop::Yoyo);
    };
    // The warning is a child of the HUD and not of the readings, because the timer plate and the
    // group around it are hidden at first.
    auto& warning = scene.hud.object().addChild("timeWarning").add<TimeLeftScript>();
    // Both lists are filled in step, so index 0 is the clock and index 1 the label in each of
    // them.
    for (const ui::Builder& part : {clock, label}) {
        warning.animations.push_back(part.add<DesignerTween>(blush));
        warning.imageAndTexts.push_back(part.add<ResetColorObject>());
    }
    warning.audioSource = warning.object().add<AudioSource>(AudioClip("ui/time_warning"));
    // The sound loops, so it has to be stopped explicitly when the warning ends.
    warning.audioSource->loop = true;
}

void buildCheckpointMark(SceneObject& root)
{
    // A second slider stretched over the whole progress bar. It has a handle and no fill, so its
    // value alone places the tick along the bar, by the same scale that the bar's own fill uses.
    const auto mark = ui::Builder(root).stretch().hidden();
    auto& slider = mark.add<ui::Slider>();
    slider.usable = false;
    slider.look = ui::Look::none();
    slider.handle = mark.shape("tick", palette::white, {4, 18}, 2);
}

/// In any other level the bar would promise an end that does not come.
bool levelHasLength()
{
    // The level is dereferenced before the mode is looked at, so levelDetails must be set in every
    // mode by the time the HUD is built.
    const auto game = GlobalGameManager::Instance();
    const LevelDetails& level = *game->levelDetails;
    const auto endsAtFinish = [&level](const MissionToComplete& mission) {
        using enum MissionObjectiveType;
        const MissionObjectiveType objective = mission.missionObjectiveType;
        const bool isInKm = objective == DRIVETODISTANCE || objective == BLOCKEDTRAFFIC;
        // Mission progress is in kilometres and the finish in metres, hence the factor 1000.
        // Distances less than a metre apart count as equal: a goal of 2.5 gives 2500, which
        // matches a finish at 2500.4 but not one at 2501. A FINISHLINE mission needs no such
        // check.
        return objective == FINISHLINE ||
               (isInKm && std::abs(mission.missionProgressToComplete * 1000 - level.finishPointDistance) < 1);
    };
    // A career level without missions answers false, as any_of does on an empty list.
    return game->globalGameData.selectedGameMode == SelectedMainModeType::CAREER &&
           std::ranges::any_of(level.totalMissions, endsAtFinish);
}

void addProgressBar(RideScene& scene, ui::Builder readings)
{
    const auto bar = addMeter(readings, "progressUI", palette::cyan).at(top, {0, -86});
    bar.icon("finish", Icon::Finish, 26).at(right, {32, 2});
    // The bar is built in every mode and only switched off, so the refs set below are valid in
    // every mode too.
    bar.object().setActive(levelHasLength());

    scene.refs.progressUI = bar;
    scene.refs.missionProgressSlider = bar;
    scene.refs.checkPointSliderToInstantitate =
        instantiate({"checkpointMark", buildCheckpointMark}, bar.object()).get<ui::Slider>();
    // Added after the refs that describe the bar, and to the HUD itself, so it is there even when
    // the bar is off.
    scene.hud.add<MissionProgressScript>();
}

}  // namespace

void addRideHud(RideScene& scene)
{
    // The readings come and go. The behaviours that write them must hear the player spawn, so they stay outside.
    const auto readings = scene.hud.group("gameplayUIParent").hidden();
    // The functions below fill in this behaviour's fields, each for the part that it builds.
    auto& dashboard = scene.hud.add<RideDashboardDisplay>();
    scene.refs.gameplayUIParent = readings;
    // The group stays hidden until the objective has been accepted. The riding controls join the
    // same list in addControls.
    scene.refs.uiToEnableOnObjectiveOK.push_back(readings);
    // A sibling of the readings, not a child, so it is shown and hidden by itself. addMissions
    // puts the rows into it later.
    scene.refs.inGameMissionsUI = scene.hud.group("inGameMissionsUI").hidden();

    addPauseAndCounters(readings, scene.refs);
    addSpeed(readings, dashboard);
    addScoreAndDistance(readings, dashboard, scene.refs);
    addBadges(readings, dashboard);
    addBadgeCounter(readings, scene.refs);
    addProgressBar(scene, readings);
    addTimer(scene, readings, dashboard);
}

}  // namespace pellion
