// The end of a drag race: the verdict, the podium with both results, and the coins.
#include "content/dragrace/race_scene.h"
#include "content/theme/effects.h"
#include "content/theme/motion.h"
#include "dragrace/results/dr_score_display.h"
#include "dragrace/results/stats_ui.h"
#include "dragrace/show/podium_ceremony.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/model.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "kits/virtual_camera/virtual_camera.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Builds what follows the finish line: the verdict on the race canvas, then a results object that
// holds the podium, its camera shot and a canvas of its own. Because these hang under one hidden
// parent, showing raceEndStatsUI brings them all up together. DragRaceEndingUI carries the waits
// between the steps and refers to the two stats panels and to the score display, which in turn
// holds the coins and the navigation buttons. This size is shared by the panels and by their
// places beside the podium, so the two always match.
constexpr Vec2 statsPanelSize{264, 352};

// The shot needs no hiding of its own, as its parent is hidden until the results. Priority 2 then
// ranks it above the finish shot's 1. It starts one unit past the line, since the podium stands at
// 14 and the shot 13 before it, and closes in by four units.
void addPodiumShot(SceneObject& podium)
{
    auto& shot = podium.addChild("podiumShot", {1.5f, 2.6f, -13}).add<VirtualCamera>();
    shot.priority = 2;
    shot.fieldOfView = 42;
    shot.lookAt = podium.addChild("podiumSubject", {0, 0.9f, 0});
    const auto closeIn = [](SceneObject& camera) -> Tween& { return tweenLocalPosition(camera, {0, 1.9f, -9}, 2.5f); };
    shot.object().add<DesignerTween>(closeIn).autoPlay = DesignerTween::AutoPlay::Once;
}

SceneObject& addCelebration(SceneObject& podium)
{
    SceneObject& celebration = podium.addChild("celebration");
    // The sound starts when the object is enabled, so showing the celebration is enough to set off
    // both the fireworks and the confetti.
    celebration.add<AudioSource>(AudioClip("ui/fireworks")).playOnEnable = true;
    for (const float side : {-1.0f, 1.0f}) {
        ParticleStyle confetti = particles::confetti();
        // Each emitter leans towards the middle: the one on the left, at x -3.8, throws with
        // +0.45, and the one on the right, at 3.8, with -0.45.
        confetti.direction = {-0.45f * side, 1, 0};
        confetti.rate = 22;
        confetti.speed = {7, 14};
        confetti.size = {0.08f, 0.14f};
        celebration.addChild("confetti", {3.8f * side, 0.3f, 0}).add<ParticleEmitter>(confetti);
    }
    celebration.hide();
    return celebration;
}

void addPodium(RaceScene& scene, SceneObject& results, ui::Builder canvas)
{
    SceneObject& podium = results.addChild("podium", {0, 0, strip::length + 14});
    SceneObject& model = addModel(podium, "props/podium");
    addPodiumShot(podium);
    scene.controller.playerPositionAtRaceEnd = podium.addChild("playerPositionAtRaceEnd");
    scene.controller.opponentPositionAtRaceEnd = podium.addChild("opponentPositionAtRaceEnd");

    const auto step = [&](const std::string& name, float yaw, Vec2 corner) -> PodiumCeremony::Step {
        // The podium model has to contain parts called winnerPlace and loserPlace, because they
        // are looked up by these names.
        SceneObject& stand = model.descendant(name + "Place");
        stand.setLocalEuler({0, yaw, 0});
        stand.setLocalScale(Vec3(1.25f));  // larger than life
        // Offsets count from the corner, so the inset is positive from the left edge, negative
        // from the right, and negative downwards from the top in both cases.
        const Vec2 inset(corner == topLeft ? theme::margin : -theme::margin, -theme::margin);
        // An empty group marks where a stats panel belongs. Winner and loser are places, while the
        // panels belong to player and opponent, so who goes where can wait for the result.
        return {stand, canvas.group(name + "PanelPlace").size(statsPanelSize.x, statsPanelSize.y).at(corner, inset)};
    };
    auto& ceremony = podium.add<PodiumCeremony>();
    ceremony.winner = step("winner", 128, topLeft);
    ceremony.loser = step("loser", -128, topRight);
    ceremony.celebration = addCelebration(podium);
}

// Returns the number and not its line, so the caller can colour it and store it for filling in
// later. The name is moved only in the last statement, after the line has used it.
ui::Builder addFigure(ui::Builder list, std::string name, std::string words)
{
    const auto line = list.plate(name + "Line").size(statsPanelSize.x - 32, 42).color(palette::raised);
    line.heading("words", std::move(words)).fontSize(24).color(palette::muted).at(left, {14, 0});
    return line.number(std::move(name), "").fontSize(26).size(120, 34).align(right).at(right, {-14, 0});
}

StatsUI& addStatsPanel(ui::Builder canvas, std::string name)
{
    const auto panel = canvas.panel(std::move(name)).size(statsPanelSize.x, statsPanelSize.y).hidden();
    panel.add<ui::PopIn>();
    auto& stats = panel.add<StatsUI>();
    stats.tweenDuration = 0.35f;
    // Slightly longer than the tween's 0.35 seconds, which leaves a beat of 0.05 between one
    // figure and the next.
    stats.waitPerTween = 0.4f;
    stats.wonOrLostImage = panel.image("wonOrLostImage", "", {180, 63}).at(top, {0, -10});
    stats.playerNameText = panel.heading("playerNameText", "").size(232, 42).at(top, {0, -74});
    stats.bikeNameText = panel.caption("bikeNameText", "").size(232, 24).at(top, {0, -116});

    // Four lines of 42 with gaps of 5 take up 183 units, so the column begins 153 below the top of
    // the panel. The bike name ends at 140, which leaves room for taller lines only up to 13 units
    // in all.
    const auto figures = panel.column("figures", 5).at(bottom, {0, 16});
    stats.totalTimeText = addFigure(figures, "totalTimeText", "TIME").color(palette::gold);
    stats.finishSpeedText = addFigure(figures, "finishSpeedText", "KM/H");
    stats.timeToSixtyText = addFigure(figures, "timeToSixtyText", "0-60");
    stats.timeToHundredText = addFigure(figures, "timeToHundredText", "0-100");
    return stats;
}

ui::Builder addRewardTile(ui::Builder tiles, std::string name, std::string words)
{
    const auto tile = tiles.plate(name + "Tile").size(196, 84).color(palette::raised);
    tile.heading("words", std::move(words)).fontSize(24).color(palette::muted).at(top, {4, -8});
    return tile.number(std::move(name), "").size(150, 42).at(bottom, {-2, 6});
}

void addRewardLines(DRScoreDisplay& score, ui::Builder display)
{
    // Four tiles of 196, a total of 250 and four gaps of 6 add up to 1058, which fits the 1100 of
    // the panel. A fifth tile would not.
    const auto panel = display.panel("rewards").size(1100, 108).at(bottom, {0, 112});
    const auto tiles = ui::slideIn(panel, {0, -120}).row("tiles", 6);
    score.racePriceText = addRewardTile(tiles, "racePriceText", "RACE PRIZE");
    score.perfectShiftsText = addRewardTile(tiles, "perfectShiftsText", "PERFECT SHIFTS");
    score.perfectStartText = addRewardTile(tiles, "perfectStartText", "PERFECT START");
    score.decalBonusText = addRewardTile(tiles, "decalBonusText", "DECAL BONUS");

    const auto total = tiles.plate("total").size(250, 84).color(palette::ink);
    total.get<ui::Image>().border = {palette::gold, 2};
    total.image("coin", "ui/rewards/coin", {72, 72}).at(left, {16, 0});
    score.totalCashText =
        total.number("totalCashText", "").fontSize(52).color(palette::gold).size(140, 60).at(right, {-18, 0});
}

void addNavigation(DRScoreDisplay& score, ui::Builder display)
{
    const auto buttons = display.row("navigationButtons").height(76).at(bottom, {0, theme::margin}).hidden();
    score.navigationButtons = buttons;
    score.homeButton = buttons.iconButton("homeButton", Icon::Home).key("M");
    score.restartButton = buttons.secondaryButton("raceRestartButton", "RACE AGAIN").width(270).key("R");
    score.doubleCoinsButton = buttons.videoButton("doubleCoinsButton", "DOUBLE COINS").width(330).key("V");
    // Reads the button stored just above, so these two lines must keep their order.
    score.doubleCoinsUI = score.doubleCoinsButton->object();
    score.rewardClaimedObject = buttons.badge("rewardClaimedObject", "COINS DOUBLED", palette::green).hidden();
    score.nextButton = buttons.primaryButton("nextButton", "NEXT").key("Return");

    // After a loss there is no next rival, and Return races again.
    ui::whenShown(buttons, [&again = *score.restartButton] {
        // Asked when the row appears and not while it is built, because there is no result before
        // the race is run.
        if (DragRaceEndingUI::instance->HasOpponentWon())
            again.keys.push_back("Return");
    });
}

// The component sits on the scene root, outside the hidden results object, while the widgets it
// refers to are on the results canvas. The display group and the unlock panel are each hidden
// separately, so showing the results does not bring them up yet.
DRScoreDisplay& addScoreDisplay(RaceScene& scene, ui::Builder canvas)
{
    auto& score = scene.root.add<DRScoreDisplay>();
    const auto display = canvas.group("displayUI").hidden();
    score.displayUI = display;
    addRewardLines(score, display);
    addNavigation(score, display);

    const auto unlock = canvas.dialog("unlockPanel", "WANT MORE SPEED?").hidden();
    unlock.image("picture", "ui/rewards/bike", {180, 180});
    unlock.paragraph("words", "Ride the career to unlock faster bikes, and spend your coins on them in the garage.");
    score.unlockPanel = unlock;
    score.unlockPanelCloseButton = unlock.primaryButton("unlockPanelCloseButton", "OK").key("Return");
    return score;
}

}  // namespace

void addFinishDisplay(RaceScene& scene)
{
    DragRaceController& controller = scene.controller;
    // This goes on the race canvas, not the results canvas, so the verdict can be shown while the
    // results are still hidden.
    const auto display = scene.canvas.image("finishDisplay", "", {860, 180}).offset({0, 170}).hidden();
    const auto slam = [](SceneObject& verdict) -> Tween& {
        return tweenScale(verdict, Vec3(1), 0.45f).from(Vec3(0.2f)).ease(Ease::OutBack);
    };
    display.add<DesignerTween>(slam).autoPlay = DesignerTween::AutoPlay::WhenShown;
    // The same object is stored twice, once to be shown and once as the image that takes the won
    // or lost picture.
    controller.finishDisplay = display;
    controller.finishDisplayWonOrLostImage = display;
    controller.finishWonSprite = ui::Sprite("ui/race/finish_won");
    controller.finishLostSprite = ui::Sprite("ui/race/finish_lost");
}

void addResults(RaceScene& scene)
{
    SceneObject& results = scene.root.addChild("raceEndStatsUI");
    // Hidden before anything is added, so that sounds, particles and tweens that start with their
    // object stay idle during the setup.
    results.hide();
    scene.controller.raceEndStatsUI = results;
    const auto canvas = ui::Builder(results).canvas("resultsCanvas", -1);
    addPodium(scene, results, canvas);

    auto& ending = scene.root.add<DragRaceEndingUI>();
    // Leaves the podium to itself for 1.1 seconds before the player's panel comes.
    ending.playerStatsWaitTime = 4.6f;  // the podium comes at 3.5
    ending.opponentStatsWaitTime = 1.6f;
    ending.timeBeforeOppoentUIAnimation = 1.6f;
    ending.waitBeforeScoreDisplay = 0.5f;
    ending.winSprite = ui::Sprite("ui/race/badge_won");
    ending.loseSprite = ui::Sprite("ui/race/badge_lost");
    ending.playerUI = addStatsPanel(canvas, "playerUI");
    ending.opponentUI = addStatsPanel(canvas, "opponentUI");
    ending.opponentUI->object().add<DesignerTween>([](SceneObject& panel) -> Tween& {
        // Two yoyo loops swell the badge and bring it back to its own size in 0.36 seconds; an odd
        // number would leave it enlarged. The badge is found by the name that addStatsPanel gives
        // it.
        return tweenScale(panel.descendant("wonOrLostImage"), Vec3(1.2f), 0.18f).loops(2, Loop::Yoyo);
    });
    ending.scoreDisplay = addScoreDisplay(scene, canvas);
}

}  // namespace pellion
