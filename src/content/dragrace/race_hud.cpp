// What the player sees and presses during a drag race.
#include "content/dragrace/race_scene.h"
#include "content/ride/ride_scene.h"
#include "content/theme/effects.h"
#include "content/theme/motion.h"
#include "core/behaviours/hide_timers.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "dragrace/dials/dials.h"
#include "dragrace/dials/race_progress.h"
#include "dragrace/dials/rating_zones.h"
#include "dragrace/dials/shift_display.h"
#include "dragrace/flow/countdown.h"
#include "dragrace/flow/drag_race_tutorial.h"
#include "dragrace/racers/call_in_top_gear.h"
#include "dragrace/racers/call_on_change_down.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/show/start_lights.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/slider.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Builds the race interface and hands its widgets to DragRaceController and the loader, which hold
// the needles, texts and buttons from then on. Input goes the other way, from button events into
// controller calls. Throttle and START serve the wait on the grid; the race start event then swaps
// the throttle for the shift and nitro buttons. The countdown holder doubles as a signal, since
// other parts react to its being shown, so addCountdown has to run before addRaceHud. The rating
// banners stand apart from the canvas, on a small 3D stage with its own camera.
constexpr float tachometerSize = 236;
constexpr float smallDialSize = 144;
constexpr float mainButtonSize = 160;
// Shared by the throttle and the shift button, which take turns in the same corner, so the
// player's thumb can stay where it is.
constexpr Vec2 mainButtonPlace{-44, 44};

// Counts from zero, as the opponents table does; the rival card adds one for display, so index 0
// reads RIVAL 1.
int chosenRung()
{
    return globalProgress().selectedOpponentBikeIndex;
}

// Lays three arcs end to end along the scale, each starting at the angle where the one before it
// stops, so there is no gap in which a shift would go without a rating. The needle gets an arc and
// a tag of its own to be matched against them.
void addRatingZones(ui::Builder tachometer, SceneObject& needle)
{
    // Widens the first and last zones, so that a needle resting at the very end of the scale is
    // inside a zone and not on its edge.
    constexpr float overrun = 10;  // degrees past either end of the scale
    const auto addZone = [&](CurrentShiftState rating, float from, float to) {
        SceneObject& zone = tachometer.object().addChild(nameOf(rating));
        // Angles fall as the revs rise, so the end of a zone is the smaller angle and goes first.
        zone.add<DialArc>(to, from);
        zone.add<NeedleTriggerAreaDuringShift>().m_currentShiftState = rating;
    };
    addZone(CurrentShiftState::EARLY, Tachometer::minAngle + overrun, theme::perfectBandStart);
    addZone(CurrentShiftState::PERFECT, theme::perfectBandStart, theme::perfectBandEnd);
    addZone(CurrentShiftState::LATE, theme::perfectBandEnd, Tachometer::maxAngle - overrun);

    needle.tag = GlobalStringsContainer::NEEDLETAG;
    needle.add<DialArc>();
    needle.add<TachometerNeedleScript>();
}

// The shape is hollow, so the colour goes into the border and the white base does not show.
ui::Builder addRing(ui::Builder parent, std::string name, Color color, float size, float width)
{
    const auto ring = parent.shape(std::move(name), palette::white, Vec2(size), size);
    ring.get<ui::Image>().hollow = true;
    ring.get<ui::Image>().border = {color, width};
    return ring;
}

void addShiftFlash(RaceScene& scene, ui::Builder tachometer)
{
    // One value times both the fade and the switch-off below, so the ring is disabled just as it
    // reaches zero alpha. Change them apart and it would either vanish early or linger unseen.
    constexpr float duration = 0.3f;  // seconds
    const auto flash = addRing(tachometer, "speedoMeterGearShiftFade", palette::white, tachometerSize, 12).hidden();
    const auto fadeOut = [](SceneObject& ring) -> Tween& {
        // Starting from 1 matters on every showing after the first, because the last fade left the
        // alpha at 0.
        return tweenAlpha(*ring.get<ui::Image>(), 0, duration).from(1);
    };
    flash.add<DesignerTween>(fadeOut).autoPlay = DesignerTween::AutoPlay::WhenShown;
    flash.add<DisableObjectAfterTime>().disableObjectAfterSeconds = duration;
    scene.controller.speedoMeterGearShiftFade = flash;
}

void addTachometer(RaceScene& scene, ui::Builder dials)
{
    DragRaceController& controller = scene.controller;
    const auto dial = dials.dial("tachometer", "ui/dials/tachometer", tachometerSize).at(bottom);

    const auto lateGlow = addRing(dial, "lateZoneGlowImage", palette::red, tachometerSize, 9).hidden();
    lateGlow.get<ui::Image>().shadow = {palette::red, {}, 10};
    controller.lateZoneGlowImage = lateGlow;
    addShiftFlash(scene, dial);

    auto& fill = addRing(dial, "tachoFillImage", palette::cyan.withAlpha(0.7f), 92, 4).get<ui::Image>();
    fill.fill = ui::Image::Fill::Radial;
    // The fill turns the opposite way to the needle angles, so the start is negated and the sweep
    // is minimum less maximum. A scale from 120 down to -120, for instance, would give a start of
    // -120 and a sweep of 240.
    fill.fillStart = -Tachometer::minAngle;
    fill.fillSweep = Tachometer::minAngle - Tachometer::maxAngle;
    controller.tachoFillImage = fill;

    const auto gear = dial.number("gearText", "1").fontSize(48).color(palette::gold).offset({0, -48});
    const auto pop = [](SceneObject& text) -> Tween& { return tweenScale(text, Vec3(1), 0.35f).from(Vec3(1.9f)); };
    gear.add<DesignerTween>(pop).id = "1";
    scene.loader.gearText = gear;

    SceneObject& needle = dial.part("needle").turn(Tachometer::minAngle).object();
    // The needle came with the dial, ahead of the rings and the gear number, so it is moved behind
    // them in the child order to be drawn on top. A picture added to the dial after this point
    // would cover it.
    needle.setSiblingIndex(dial.object().childCount());
    scene.loader.tachometerArrow = needle;
    addRatingZones(dial, needle);
    dial.add<GearShiftingUIHandler>();
}

void addDials(RaceScene& scene, ui::Builder hud)
{
    // The width fits the three dials side by side: 144 + 236 + 144 is 524, which leaves 3 units on
    // each side of the tachometer.
    const auto dials = hud.group("dials").size(530, tachometerSize).at(bottom, {0, 10});
    const auto speedometer = dials.dial("speedometer", "ui/dials/speedometer", smallDialSize).at(bottomRight);
    scene.loader.speedometerArrow = speedometer.part("needle").turn(Speedometer::minAngle);
    scene.controller.speedText = speedometer.number("speedText", "0").fontSize(26).offset({0, -32});

    const auto nitrometer = dials.dial("nitrometer", "ui/dials/nitrometer", smallDialSize).at(bottomLeft);
    scene.loader.nitrometerArrow = nitrometer.part("needle").turn(Nitrometer::minAngle);
    addTachometer(scene, dials);
}

ui::Builder addRoundButton(ui::Builder hud, std::string name, std::string picture, float size)
{
    const auto button = hud.image(std::move(name), std::move(picture), Vec2(size));
    button.add<ui::Button>().reach = 16;
    // Round buttons start out dead. The race start handler in addControls makes the nitro button
    // usable, and the shift button is handed to the controller.
    button.get<ui::Button>().usable = false;
    return button;
}

/// These two act at the press, not the release: timing is the game.
ui::Builder addShiftButton(RaceScene& scene, ui::Builder hud)
{
    DragRaceController& controller = scene.controller;
    const auto button = addRoundButton(hud, "gearShiftButton", "ui/race/shift", mainButtonSize).color(colors::blue);
    button.at(bottomRight, mainButtonPlace).hidden();
    button.get<ui::Button>().onPress.add(controller, [&controller] { controller.ShiftButtonPressed(); });
    controller.gearShiftButton = button;
    controller.gearShiftButtonImage = button;

    const auto halo = addRing(button, "glow", palette::white, mainButtonSize - 6, 6);
    const auto throb = [](SceneObject& ring) -> Tween& {
        // The ring swells from 154 units to about 188, well past the 160 of the button, and
        // springs back, which makes it readable from the corner of the eye.
        return tweenScale(ring, Vec3(1.22f), 0.14f).loops(forever, Loop::Yoyo);
    };
    halo.add<DesignerTween>(throb).id = "Glow";
    controller.gearShiftTween = halo;

    button.icon("icon", Icon::GearUp, 68).offset({0, 18}).get<ui::Image>().shadow = {palette::ink, {0, -3}};
    button.title("label", "SHIFT").fontSize(34).offset({0, -34});
    // Up and Space work the throttle too. They can be shared because the race start handler hides
    // the throttle in the same step that shows this button.
    return button.key("Up").quietKey("Space");
}

ui::Builder addNitroButton(RaceScene& scene, ui::Builder hud)
{
    DragRaceController& controller = scene.controller;
    const auto button = addRoundButton(hud, "nitroButton", "ui/race/nitro", 136).at(bottomLeft, {44, 44}).hidden();
    button.get<ui::Button>().onPress.add(controller, [&controller] { controller.NosButtonPressed(); });
    controller.nitroButtonImage = button;
    controller.nitroOffSprite = ui::Sprite("ui/race/nitro_spent");
    return button.key("N").quietKey("Left Shift");
}

void addControls(RaceScene& scene, ui::Builder hud)
{
    DragRaceController& controller = scene.controller;
    const auto throttle = hud.holdButton("throttleButton", Icon::Throttle, mainButtonSize);
    throttle.part("icon").offset({0, 16});
    throttle.title("label", "REV").fontSize(34).offset({0, -40});
    throttle.at(bottomRight, mainButtonPlace).key("Space").quietKey("W").quietKey("Up");
    // Press and release feed the same call with true and false, so the throttle is a held state
    // and not a click.
    throttle.get<ui::Button>().onPress.add(controller, [&controller] { controller.Throttle(true); });
    throttle.get<ui::Button>().onRelease.add(controller, [&controller] { controller.Throttle(false); });

    const auto start = hud.primaryButton("startButton", "START").size(240, 88).at(bottomLeft, {44, 56}).key("Return");
    start.onClick(controller, [&controller, start] {
        controller.StartCountDown();
        // Once hidden, the button cannot start a second countdown on top of the first.
        start.object().hide();
    });

    const auto shift = addShiftButton(scene, hud);
    const auto nitro = addNitroButton(scene, hud);
    // The builders are captured by value because they are local handles; references to them would
    // dangle by the time the race starts. The controller is the listener's owner argument here, as
    // in the other handlers.
    controller.eventOnRaceStart.add(controller, [throttle, shift, nitro] {
        throttle.object().hide();
        shift.object().show();
        nitro.object().show();
        nitro.get<ui::Button>().usable = true;
    });

    // Presses in quick succession outrun the gearbox, and can reach top gear without that event.
    const auto retire = [shift] { shift.object().hide(); };
    controller.eventOnMaxGearReached.add(controller, retire);
    // Both routes into top gear share one handler. If both fire, the second finds the button
    // hidden already and changes nothing.
    shift.add<CallInTopGear>().reached.add(controller, retire);
    // The Down key changes down, out of top gear too, and the way up again has to be there.
    hud.add<CallOnChangeDown>().changedDown.add(controller, [shift] { shift.object().show(); });

    const auto pause = hud.iconButton("racePauseButton", Icon::Pause).at(topLeft, {theme::margin + 4, -theme::margin});
    pause.key("P").clickedWhenAway().onClick(controller,
                                             [&manager = scene.ride.manager] { manager.ButtonClicked("Pause"); });
}

// A slider serves as a gauge: the player cannot drag it, and DRUpdateProgressSliders holds it to
// move it. Across the 620 wide board the name ends at 134, the lane runs from 156 to 546 and the
// flag begins at 560, so a longer lane would run into the flag.
ui::Builder addProgressLane(ui::Builder board, std::string name, std::string rider, Color color, float y)
{
    // This has to come before the slider is made, because that call moves the name away.
    board.heading(name + "Name", std::move(rider)).fontSize(24).size(120, 26).align(right).at(left, {14, y});
    const auto lane = board.slider(std::move(name)).size(390, 38).at(left, {156, y});
    lane.part("fill").color(color);
    lane.part("handle").size(22, 22).get<ui::Image>().border = {color, 5};
    lane.get<ui::Slider>().usable = false;
    lane.get<ui::Slider>().look = ui::Look::none();
    return lane;
}

void addProgress(RaceScene& scene, ui::Builder hud)
{
    const auto board = hud.plate("progress").size(620, 68).at(top, {0, -theme::margin});
    const std::string& rival = scene.table.opponents.at(chosenRung()).rider.name;
    auto& bars = board.add<DRUpdateProgressSliders>();
    bars.opponentSlider = addProgressLane(board, "opponentSlider", rival, palette::red, 15);
    bars.playerSlider = addProgressLane(board, "playerSlider", "YOU", palette::cyan, -15);
    board.icon("flag", Icon::Finish, 40).at(right, {-20, 0});

    const auto clock = hud.plate("clock").size(196, 68).at(topRight, {-theme::margin - 4, -theme::margin});
    clock.icon("icon", Icon::Clock, 30).color(palette::cyan).at(left, {18, 0});
    scene.controller.elapsedTimeText =
        clock.number("elapsedTimeText", "0.000").size(130, 40).align(left).at(left, {56, 0});
}

// Introduces the rival while the player waits on the grid, then leaves as soon as the countdown
// object is shown. That object must exist by now, since it is dereferenced here.
void addRivalCard(RaceScene& scene, ui::Builder hud)
{
    const RiderDetails& rival = scene.table.opponents.at(chosenRung()).rider;
    const auto card = hud.plate("rivalCard").size(330, 96).at(topRight, {-theme::margin - 4, -108});
    card.image("portrait", RaceTable::portraitOf(chosenRung()), {80, 80})
        .at(left, {20, 0})
        .get<ui::Image>()
        .cornerRadius = 10;
    card.caption("rung", "RIVAL " + toText(chosenRung() + 1)).fontSize(16).color(palette::gold).at(topLeft, {114, -7});
    card.heading("name", rival.name).size(196, 38).align(left).at(left, {112, 0});
    card.caption("bike", rival.bikeName).at(bottomLeft, {112, 6});
    ui::whenShown(*scene.controller.countDown, [card] { card.object().hide(); });
}

// The word names both the group and its pictures, so "early" loads ui/race/early and
// ui/race/early_blurred. A new word needs both files.
ShiftDisplay::ShiftDisplayData addBanner(SceneObject& stage, const std::string& word)
{
    SceneObject& group = stage.addChild(word);
    const auto addPicture = [&group](const std::string& picture) -> SpriteRenderer& {
        auto& sprite = group.addChild("picture").add<SpriteRenderer>(Texture::load("ui/race/" + picture));
        // Both pictures have the same size, so a change between sharp and blurred does not make
        // the word jump.
        sprite.size = {486, 117};
        // Keeps the fog of the race world from tinting what is really part of the interface.
        sprite.material.setNumber(property::fog, 0);
        return sprite;
    };
    ShiftDisplay::ShiftDisplayData banner;
    banner.group = group;
    banner.normalSprite = addPicture(word);
    banner.blurredSprite = addPicture(word + "_blurred");
    return banner;
}

// Takes the stock sparks and flattens them into straight, parallel streaks: no cone, no
// acceleration, and a leftward direction like the banner's own travel. A streak covers between 180
// units (900 for 0.2 seconds) and 525 units (1500 for 0.35 seconds).
ParticleStyle bannerStreaks()
{
    ParticleStyle style = particles::sparks();
    style.rate = 110;
    style.area = {700, 100, 0};
    style.direction = -worldRight;
    style.coneAngle = 0;
    style.speed = {900, 1500};
    style.acceleration = Vec3(0);
    style.lifetime = {0.2f, 0.35f};
    style.size = {4, 8};
    style.stretch = 0.12f;
    style.colors = {colors::white};
    style.endTint = colors::white;
    return style;
}

// Fills in the panel and the close button of the given hint, which DragRaceTutorial holds. The
// panel starts hidden, and the button takes its name from the panel's.
void addHint(RaceScene& scene, DragRaceTutorial::TutorialObject& hint, const std::string& name, std::string title,
             std::string words)
{
    // Light, and clear of the dials and buttons that it speaks of.
    const auto panel = scene.canvas.dialog(name, std::move(title)).color(palette::dim.withAlpha(0.35f)).hidden();
    panel.offset({0, 70});
    panel.paragraph("words", std::move(words), 560);
    hint.tutorialUI = panel;
    hint.closeTutorialButton = panel.primaryButton(name + "Button", "GOT IT").key("Return").quietKey("Escape");
}

}  // namespace

// Everything here goes into one group, so the whole interface can be hidden in one step, as the
// finish handler does. The countdown and the hints are put straight on the canvas and are not
// affected by that.
void addRaceHud(RaceScene& scene)
{
    const auto hud = scene.canvas.group("dragRaceUI");
    scene.controller.dragRaceUI = hud;
    addDials(scene, hud);
    addProgress(scene, hud);
    addRivalCard(scene, hud);
    addControls(scene, hud);
    // Nothing is left to press in the slow motion, and a pause would end it.
    CarControllerPlayer::FinishLineTriggeredEvent.add(hud.object(), [hud] { hud.object().hide(); });
}

// Run this before addRaceHud and addRaceCameras. Both hook onto the holder: showing it dismisses
// the rival card and cuts to the countdown shot, so it must stay hidden until the countdown really
// begins.
void addCountdown(RaceScene& scene)
{
    const auto holder = scene.canvas.group("countDown").hidden();
    auto& countdown = holder.add<Countdown>();
    countdown.countdownText = holder.title("countdownText", "3").fontSize(170).color(palette::gold).offset({0, 20});
    holder.add<StartLights>().lastCall =
        holder.title("lastCall", "REV TO THE GREEN!").fontSize(60).color(palette::gold).offset({0, 70}).hidden();

    scene.controller.countDown = holder;
    scene.controller.objectsToDisableAtRaceEnd.push_back(holder);
    scene.loader.countdown = countdown;
}

void addRatingBanners(RaceScene& scene)
{
    // A flat stage with a camera of its own, in the interface's units: the shine and the streaks need the 3D renderer.
    SceneObject& stage = scene.root.addChild("shiftDisplay");
    // The camera stands 212 units below the stage's origin, so a banner at height 0 appears 212
    // units above the middle of the screen.
    auto& camera = stage.addChild("bannerCamera", {0, -212, -1}).add<Camera>();
    camera.orthographicSize = 360;
    camera.depth = 1;
    // Clearing would wipe out the race picture, over which the banners are laid.
    camera.clear = Camera::Clear::Nothing;
    // The counterpart of addRealCamera, which takes this same layer out of the main camera. The
    // two have to change together.
    camera.layers = maskOf(bannerLayer);

    auto& display = stage.add<ShiftDisplay>();
    // The word rushes in over 1460 units in 0.22 seconds, then creeps only 80 units in 0.7 seconds
    // while it is read, and leaves in another 0.22. That makes 1.14 seconds in all.
    display.tweenParams = {.startX = 1500,
                           .initialMoveTargetX = 40,
                           .initialMoveTime = 0.22f,
                           .slowMoveTargetX = -40,
                           .slowMoveTime = 0.7f,
                           .endMoveTime = 0.22f};
    display.early = addBanner(stage, "early");
    display.perfect = addBanner(stage, "perfect");
    display.late = addBanner(stage, "late");
    display.particles = stage.addChild("streaks", {200, 0, 0.5f}).add<ParticleEmitter>(bannerStreaks());
    // The streaks must wait for a banner instead of starting along with the stage. Their 0.4
    // seconds outlast the 0.22 of the banner's entry.
    display.particles->playsWhenEnabled = false;
    display.particleTime = 0.4f;
    // Has to follow the last child, because it reaches only those that exist by now. One added
    // later would keep its old layer and be missed by the banner camera.
    stage.setLayerWithChildren(layerNamed(bannerLayer));

    scene.controller.shiftDisplay = display;
    scene.controller.objectsToDisableAtRaceEnd.push_back(stage);
    DragRaceController::PerfectShiftEvent.add(display, [] { playEffect(Sfx::star); });
}

void addRaceHints(RaceScene& scene)
{
    // The hints differ in their settings: the first gets a delay, and the second gets a preference
    // name.
    auto& tutorial = scene.root.add<DragRaceTutorial>();
    tutorial.perfectStartTutorial.delayBeforeTutorial = 0.8f;
    addHint(scene, tutorial.perfectStartTutorial, "perfectStartTutorial", "PERFECT START",
            "REV the needle into the green and press START. In the last second, tap REV to keep it there. "
            "Then SHIFT each time it reaches the green.");

    tutorial.gearShiftingTutorial.tutorialPref = "GearShiftTutorialShown";
    addHint(scene, tutorial.gearShiftingTutorial, "gearShiftingTutorial", "SHIFT NOW!",
            "The needle is in the green: shift up for a perfect change and extra coins. "
            "You have one shot of nitro, so make it count.");
}

}  // namespace pellion
