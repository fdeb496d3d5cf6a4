// What flashes up during a ride.
#include "bike/cockpit/player_shashky.h"
#include "content/ride/ride_scene.h"
#include "core/global_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "riding/hud/hud_widgets.h"
#include "riding/hud/mv_dynamic_score_displayer.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

using namespace ui::anchor;

/// Each time that the text is shown it springs up, stays a while, fades and hides.
void makeFleeting(ui::Builder text, float stay)
{
    // With a stay of 0.55 the whole run takes 0.18 + 0.55 + 0.2 = 0.93 seconds, and with 1.2 it
    // takes 1.58.
    auto& tween = text.add<DesignerTween>([stay](SceneObject& object) -> Tween& {
        return Sequence::make(object)
            .then(tweenScale(object, Vec3(1), 0.18f).from(Vec3(0.4f)).ease(Ease::OutBack))
            .wait(stay)
            .then(tweenAlpha(*object.get<ui::Text>(), 0, 0.2f).from(1));
    });
    // Code that wants the text on screen only has to show the object, as the tween starts with
    // that.
    tween.autoPlay = DesignerTween::AutoPlay::WhenShown;
    // The fade leaves alpha at 0, so it goes back to 1 here, or the next springing up would begin
    // transparent. Hiding the object makes the next show count as a new one and start the tween
    // again.
    tween.onComplete.add(tween, [text] { text.color(text.get<ui::Text>().color.withAlpha(1)).hidden(); });
}

void buildPopUp(SceneObject& root)
{
    const auto popUp = ui::Builder(root).size(480, 64);
    auto& text = popUp.add<ui::Text>();
    text.font = theme::displayFont();
    text.fontSize = 54;
    text.slant = theme::slant;
    text.letterSpacing = 0.035f;
    text.color = palette::gold;
    text.outline = {palette::ink, 3};
    text.shadow = {palette::ink, {0, -4}};
    makeFleeting(popUp, 0.55f);
}

}  // namespace

// The pop-up is instantiated once, as a child of the object that carries the displayer, and is
// used again for each score.
void addScorePopUps(RideScene& scene)
{
    // Above the horizon, where they hide no traffic.
    const auto place = scene.hud.group("scorePopUps").offset({0, 180});
    instantiate({"scoreText", buildPopUp}, place.object());

    auto& displayer = place.add<MV_DynamicScoreDisplayer>();
    displayer.nearMissSound = place.add<AudioSource>(AudioClip("ui/near_miss"));
    displayer.nearMissSound->volume = 0.7f;
    // The event carries no points: they are those of the combo that the near miss has just raised.
    MV_PlayerHandler::OnComingNearMiss.add(displayer, [&displayer] {
        // The rider is looked up at each near miss and no reference is kept from scene building.
        // Without one the displayer's own constant stands in. The cast drops any fraction, so 12.9
        // points show as 12.
        const auto player = findComponent<MV_PlayerHandler>();
        const float points = player ? player->nearMissPoints() : MV_DynamicScoreDisplayer::nearMissPoints;
        displayer.DisplayScore(static_cast<int>(points), 0, false);
    });
}

void addCheckpointNotice(RideScene& scene)
{
    // The mode is read once, while the scene is built, so it has to be selected before that.
    const bool isTimed = globalProgress().selectedGameMode == SelectedMainModeType::TIMETRIAL;
    const auto notice = scene.hud.title("notificationText", isTimed ? "CHECKPOINT +30 SEC" : "CHECKPOINT");
    notice.fontSize(48).color(palette::cyan).offset({0, -215}).hidden();
    makeFleeting(notice, 1.2f);
    scene.refs.notificationText = notice;
}

void addCrashEffects(RideScene& scene)
{
    const auto flash = scene.hud.image("lifeLostFlash", "ui/vignette").stretch().color(palette::red).hidden();
    flash.get<ui::Image>().fit = ui::Image::Fit::Stretch;
    // Each run starts from alpha 1, so nothing needs putting back at the end as it does in
    // makeFleeting. The flash hides itself when done, ready to be shown for the next lost life.
    auto& fade = flash.add<DesignerTween>(
        [](SceneObject& object) -> Tween& { return tweenAlpha(*object.get<ui::Image>(), 0, 0.8f).from(1); });
    fade.autoPlay = DesignerTween::AutoPlay::WhenShown;
    fade.onComplete.add(fade, [flash] { flash.hidden(); });
    PellionGameManager::OnLifeLost.add(fade, [flash] { flash.object().show(); });

    const auto glass = scene.hud.image("brokenGlassImage", "ui/broken_glass").stretch().hidden();
    glass.get<ui::Image>().fit = ui::Image::Fit::Cover;
    // The sound is tied to the image being enabled, so whoever shows the glass needs no call for
    // the audio.
    glass.add<AudioSource>(AudioClip("road/glass")).playOnEnable = true;
    scene.refs.brokenGlassImage = glass;

    // This sits on the HUD and not on the glass, which is hidden until the crash.
    auto& cracker = scene.hud.add<EnableCrashImage>();
    // The handler captures the refs and not the scene: the scene is a local of buildRideScene and
    // is gone by the time a rider can die.
    MV_PlayerHandler::OnPlayerDied.add(cracker, [&cracker, &refs = scene.refs] {
        cracker.EnableImage();
        // After a head-on too, which leaves lives: a wreck has nothing to steer, read or pause.
        setAllActive({refs.gameplayControls, refs.gameplayUIParent}, false);
    });
}

void addConfetti(RideScene& scene)
{
    // It travels with the view, or the bike would leave it behind at once.
    ParticleStyle style = particles::confetti();
    style.followsObject = true;
    style.area = {9, 0, 2};
    style.burst = 160;
    // The camera must exist by now, so addCamera has to run before this function. The offset is in
    // the camera's own space, one unit down and five along z.
    SceneObject& confetti = scene.refs.mvCamera->object().addChild("confettiParticles", {0, -1, 5});
    // Hidden before the emitter is added, so that the single burst of 160 is kept for the moment
    // when the rider shows it.
    confetti.hide();
    confetti.add<ParticleEmitter>(style);
    scene.refs.confettiParticles = confetti;

    PellionGameManager::OnAllMissionsCompleteEvent.add(scene.manager, [] {
        if (const auto rider = findComponent<PlayerShashky>())
            rider->EnableConfetti();
    });
}

}  // namespace pellion
