// What a ride is for: its missions, the XP that it earns, and the controls that rewards bring.
#include "bike/sound/attached_audio.h"
#include "content/ride/mission_rows.h"
#include "content/ride/ride_scene.h"
#include "content/theme/motion.h"
#include "core/behaviours/hide_timers.h"
#include "core/global_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "progression/missions/mission_ui_script.h"
#include "progression/missions/mission_widgets.h"
#include "progression/results/results_switches.h"
#include "progression/results/tutorial_mask_script.h"
#include "progression/xp/xp_level_script.h"

namespace pellion {
namespace {

using namespace ui::anchor;

ui::Builder addLevelCompletePopup(ui::Builder hud)
{
    const auto popup = hud.group("levelCompletePopup").size(640, 260).offset({0, -20}).hidden();
    popup.rays("rays", 620);
    popup.image("trophy", "ui/rewards/trophy", {170, 170}).offset({0, 50});
    const auto ribbon = popup.plate("ribbon").size(560, 92).color(palette::orange).offset({0, -76});
    ribbon.title("title", "LEVEL COMPLETE");

    // Entrance and sound both hang on the popup itself, so showing it is all that is needed to
    // play them.
    auto& entrance = popup.add<ui::PopIn>();
    entrance.startScale = 0.2f;
    entrance.duration = 0.45f;
    popup.add<AudioSource>(AudioClip("ui/level_complete")).playOnEnable = true;
    return popup;
}

PlayRandomClipOnAttachedAudioSource& addMissionChime(SceneObject& object)
{
    // The source goes on first, as the random player works through an AudioSource on its own
    // object.
    object.add<AudioSource>();
    auto& chime = object.add<PlayRandomClipOnAttachedAudioSource>();
    chime.clips = {AudioClip("ui/mission_complete"), AudioClip("ui/reward_0"), AudioClip("ui/reward_1")};
    return chime;
}

void makeWheelieButtonBeckon(ui::Button& button)
{
    // The button swings between its own size and 1.16, 0.4 seconds each way, and never finishes by
    // itself. PopoutWheelieButtonDuringWheelieMission shares the object with this tween.
    const auto beckon = [](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1.16f), 0.4f).ease(Ease::InOutSine).loops(forever, Loop::Yoyo);
    };
    button.object().add<DesignerTween>(beckon);
    auto& popout = button.object().add<PopoutWheelieButtonDuringWheelieMission>();
    popout.wheeliButtonEventTriggger = button;
    // Press and release are both passed on, so that the popout can tell a held button from a free
    // one.
    button.onPress.add(popout, [&popout] { popout.PointerDown(true); });
    button.onRelease.add(popout, [&popout] { popout.PointerDown(false); });
}

/// A ring that fills up both sides from its foot, round the level.
ui::Builder addXpRing(ui::Builder parent, float size, float headStart)
{
    // All measures derive from size, so the small ring of the result and the large one of the fade
    // keep the same proportions: 84 gives a gap of 16.8 and a border of about 9.3.
    const auto bar = parent.row("xpBar", size / 5);
    auto& gain = bar.add<RideXpGain>();
    gain.headStart = headStart;
    auto& script = bar.add<XPLevelScript>();

    const auto ring = bar.shape("ring", palette::ink, Vec2(size), 999);
    ring.get<ui::Image>().border = {palette::raised, size / 9};
    const auto addHalf = [&](std::string name, float sweep) -> ui::Image& {
        auto& half = ring.shape(std::move(name), palette::white, {}, 999).stretch().get<ui::Image>();
        half.hollow = true;
        half.border = {palette::cyan, size / 9};
        half.fill = ui::Image::Fill::Radial;
        // Both halves start at 180 degrees, the foot, and sweep in opposite directions to meet at
        // the top. At a fill of 0.5 each covers 90 degrees, so the two must get the same amount to
        // stay even.
        half.fillStart = 180;
        half.fillSweep = sweep;
        return half;
    };
    script.leftImage = addHalf("leftImage", 180);
    script.rightImage = addHalf("rightImage", -180);

    const auto level = ring.number("xpLevelText", "").fontSize(size * 0.46f);
    // Without a starting value the tween runs from whatever scale the number has at the time. To
    // make it pop, set another scale first and then play it; from scale 1 nothing would be seen to
    // move.
    level.add<DesignerTween>(
        [](SceneObject& object) -> Tween& { return tweenScale(object, Vec3(1), 0.4f).ease(Ease::OutCubic); });
    script.xpLevelText = level;

    const auto words = bar.column("words", 0).align(left);
    words.caption("caption", "RIDER LEVEL").fontSize(size * 0.22f);
    gain.gainText = words.number("gainText", "").fontSize(size * 0.44f).color(palette::cyan);
    return bar;
}

}  // namespace

void addMissions(RideScene& scene)
{
    // The group comes from addRideHud, which must have run, or there is nothing to dereference.
    const auto rows = ui::Builder(*scene.refs.inGameMissionsUI).column("gpMissionsParent", 6);
    rows.at(topLeft, {theme::margin, -90}).add<GpMissions>();

    // Under the HUD, which a drag race hides.
    SceneObject& list = scene.hud.object().addChild("missionList");
    // The same missions are shown in three places: compact rows during the ride, and list rows in
    // the pause and objective panels. The two panel columns are read from the scene at this point,
    // so both panels have to exist already.
    list.add<MissionUIScript>().missionUI = {.levelCompletePopup = addLevelCompletePopup(scene.hud),
                                             .gpMissionsParent = rows,
                                             .pauseMissionsParent = scene.pauseMissionsParent,
                                             .objectiveMissionsParent = scene.objectiveMissionsParent,
                                             .playRandomMissionCompleteNotification = addMissionChime(list),
                                             .gpMissionItem = hudRowTemplate(),
                                             .pauseMissionItem = listRowTemplate()};
    // Needs the button from addControls, and the next line needs the one from addResultPanel.
    makeWheelieButtonBeckon(*scene.refs.wheelieButton);
    scene.refs.levelCompleteNextButton->object().add<DisableButtonIfMaximumLevelReached>();
}

void addXpBars(RideScene& scene)
{
    // The result's buttons wait for the bar.
    XPLevelScript::XPUpdated.add(scene.manager,
                                 [&manager = scene.manager](bool updated) { manager.XPUpdated(updated); });
    addXpRing(*scene.resultXpParent, 84, 0);

    // A won ride leaves for the menu a second after this is shown.
    const ui::Builder fade(*scene.refs.levelCompleteFadeImage);
    // The fade starts hidden, so the rays and the ring come into view together with it.
    fade.rays("rays", 1100).color(palette::cyan.withAlpha(0.22f));
    addXpRing(fade, 190, 0.6f).add<ui::PopIn>();
    // A win kept at quitting is credited directly, without waiting for a bar to fill. The level's
    // XP is looked up when the event comes.
    PellionGameManager::OnWinKeptAtQuit.add(scene.manager,
                                            [] { XPLevelScript::creditRide(game().levelDetails->levelXP); });
}

void addRewardSpotlight(RideScene& scene)
{
    constexpr float hole = 132;
    constexpr float reach = 3000;  // from the hole to any corner of any screen

    const auto overlay = scene.hud.group("maskingUIParent").hidden();
    overlay.add<DisableObjectAfterTime>();  // the ride goes on under it
    // A disc with a border so thick that only the hole stays clear: 132 + 2 * 3000 = 6132 across,
    // less 3000 on each side, leaves 132. Changing hole or reach keeps this right, as long as the
    // border stays equal to reach.
    const auto shade = overlay.shape("maskedBG", palette::white, Vec2(hole + 2 * reach), 9999);
    shade.get<ui::Image>().hollow = true;
    shade.get<ui::Image>().border = {palette::ink.withAlpha(0.45f), reach};

    // The same size as the hole, so the gold rim lies along its edge.
    const auto circle = overlay.shape("unmaskedCircle", palette::white, Vec2(hole), 999);
    circle.get<ui::Image>().hollow = true;
    circle.get<ui::Image>().border = {palette::gold, 5};

    // The script is on the HUD because the overlay starts hidden and is switched off again after a
    // time.
    auto& mask = scene.hud.add<TutorialMaskScript>();
    mask.maskingUIParent = overlay;
    mask.unmaskedCircle = circle;
    mask.maskedBG = shade;
    mask.messageText = circle.badge("messageText", "", palette::violet).at(topLeft, {20, 52});
}

}  // namespace pellion
