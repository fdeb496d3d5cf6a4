// The first seconds of a ride: the countdown and the one-time hints.
#include "bike/sound/play_count_down_animation_event.h"
#include "content/ride/ride_scene.h"
#include "content/theme/motion.h"
#include "core/behaviours/hide_timers.h"
#include "core/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "riding/hud/hud_widgets.h"
#include "riding/run/mv_game_play_handler.h"
#include "riding/tutorial/pellion_tutorial.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Builds one hint as a hidden row of an icon and words. Whoever shows it needs only to show the
// returned object: the pop-in and the six-second timer are components of the plate itself.
ui::Builder addHint(ui::Builder hints, std::string name, Icon icon, std::string words)
{
    const auto hint = hints.plate(std::move(name)).color(palette::ink.withAlpha(0.85f)).hidden();
    // fitContent replaces the plate's fixed 240 x 56, so each hint is as big as its own words.
    hint.asRow(14).padding(ui::Insets::sides(28, 10)).fitContent();
    hint.get<ui::Image>().border = {palette::amber, 2};
    hint.icon("icon", icon).color(palette::amber);
    hint.body("words", std::move(words)).fontSize(22).align(left);
    hint.add<ui::PopIn>();
    hint.add<DisableObjectAfterTime>().disableObjectAfterSeconds = 6;
    return hint;
}

// All the words of the countdown share this one text object. A word shrinks into place for 0.25 s
// and starts to fade at 0.65 s, so it is gone at 0.9 s, just before the next word, which comes a
// full second after it.
void showDigit(CountDownText& digit, const char* words)
{
    SceneObject& object = digit.object();
    digit.Reset();
    object.get<ui::Text>()->text = words;
    object.show();
    tweenScale(object, Vec3(1), 0.25f).from(Vec3(1.8f));
    tweenAlpha(*object.get<ui::Text>(), 0, 0.25f).delay(0.65f).onComplete(digit, [&digit] { digit.Reset(); });
}

}  // namespace

// Call this before addStartCountdown, which copies scene.tutorial into its clip. The throttle
// wording is picked once, while the scene is built, so a later change of the setting leaves the
// hint as it is.
void addRidingHints(RideScene& scene)
{
    const bool throttleIsHeld = globalProgress().controllerSettings.throttle == THROTTLE::AUTO;
    const char* throttleWords = throttleIsHeld
                                    ? "The throttle opens by itself.\nSteer through the traffic, and brake in time!"
                                    : "Hold the throttle to speed up.\nSteer through the traffic, and brake in time!";

    const auto hints = scene.hud.column("hints", 8).at(bottom, {0, 28});
    auto& tutorial = scene.hud.add<PellionTutorial>();
    tutorial.tutorialUI = {
        .throttleObject = addHint(hints, "throttleHint", Icon::Throttle, throttleWords),
        .speedObject =
            addHint(hints, "speedHint", Icon::NearMiss, "Pass close to a car at over 50 km/h\nto score a near miss."),
        .wheelieObject =
            addHint(hints, "wheelieHint", Icon::Wheelie, "Hold the wheelie button\nto lift the front wheel."),
    };
    scene.tutorial = tutorial;
}

// Builds the countdown as an animation clip whose markers call back into the digit, the beeps, the
// controls and the tutorial. The tutorial reference is copied here, so scene.tutorial has to be
// filled in by now, or the last marker would dereference an empty one.
void addStartCountdown(RideScene& scene)
{
    const auto countdown = scene.hud.group("countdown");
    const auto text = countdown.title("countDownText", "").fontSize(170).color(palette::gold).offset({0, 130});
    auto& digit = text.add<CountDownText>();
    auto& beeps = countdown.add<PlayCountDownAnimationEvent>();
    auto& controls = countdown.add<EnablePlayerControlsScript>();
    scene.refs.countDownText = text;

    // Makes the callback for one marker. It outlives this function, which works because digit and
    // beeps are components of scene objects and words points to a string literal.
    const auto count = [&digit, &beeps](const char* words) {
        return [&digit, &beeps, words] {
            showDigit(digit, words);
            beeps.PlayCountDown();
        };
    };
    // The markers are counted back from the moment the controls are handed over, so the delay must
    // be at least 3.5 s for the first of them to fall inside the clip.
    constexpr float go = MV_GamePlayHandler::controlDelay;
    AnimationClip clip{.length = go + 1};
    clip.markers = {
        {go - 3.5f, [&beeps] { beeps.ResetCountDown(); }},
        {go - 3, count("3")},
        {go - 2, count("2")},
        {go - 1, count("1")},
        {go, count("GO!")},
        {go, [&controls] { controls.EnablePlayerControls(); }},
        {go, [tutorial = scene.tutorial] { tutorial->EnableThrottleUI(); }},
    };

    auto& animator = countdown.add<Animator>();
    animator.addState({"countdown", clip});
    // Switched off so that the countdown does not run as soon as the scene exists. It is started
    // through startPointAnimator.
    animator.setEnabled(false);
    scene.refs.startPointAnimator = animator;
}

}  // namespace pellion
