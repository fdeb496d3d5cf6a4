/*
 * Checks the sounds heard during a ride by raising the game's static events, such as pause, death
 * and spawn, and then reading the state of the audio sources. The behaviours under test subscribe
 * when they are added, so the objects have to be built before an event is raised. Some results are
 * due at once, others after a number of stepped seconds or physics frames. Volume, mixer groups
 * and the shared sources come from the fixture.
 */
#include "bike/rig/bike_controller.h"
#include "bike/sound/attached_audio.h"
#include "bike/sound/listener_volume.h"
#include "bike/sound/play_count_down_animation_event.h"
#include "bike/sound/police_sounds.h"
#include "bike/sound/set_engine_sounds_mixer.h"
#include "bike/sound/trigger_sounds.h"
#include "core/sound/sound_test.h"
#include "engine/physics/rigid_body.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

using RideSoundsTest = SoundTest;

TEST_F(RideSoundsTest, ThePoliceRadioWaitsTwentySecondsFromTheLastResume)
{
    const AudioSource& radio = *sources_.policeRadioAudioSource;
    createObject("radio").add<PoliceRadioScript>();
    stepSeconds(19);
    PellionGameManager::OnGamePaused.raise(true);
    // By now 21 seconds have passed since the radio was added, so silence here shows that the
    // pause holds it back.
    stepSeconds(2);
    EXPECT_FALSE(radio.isPlaying());

    PellionGameManager::OnGamePaused.raise(false);
    // The count starts afresh at the resume: 19.9 seconds are too few although 19 had run before
    // the pause, and 20.1 are enough.
    stepSeconds(19.9f);
    EXPECT_FALSE(radio.isPlaying());
    stepSeconds(0.2f);
    EXPECT_TRUE(radio.isPlaying());
}

TEST_F(RideSoundsTest, OnlyTheBikesUnroutedSourcesJoinTheEngineGroup)
{
    SceneObject& bike = createObject("bike");
    bike.add<SetEngineSoundsMixer>();
    auto& engine = bike.addChild("engine").add<AudioSource>();
    auto& horn = bike.add<AudioSource>();
    engine.spatialBlend = horn.spatialBlend = 1;
    // A source that already has a group counts as routed, and it must keep both its group and its
    // spatial blend.
    horn.group = &audio().mixer.group("SFX");

    BikeController::OnUnparented.raise();
    EXPECT_EQ(engine.group, &audio().mixer.group("BikeEngine"));
    EXPECT_EQ(engine.spatialBlend, 0);
    EXPECT_EQ(horn.group, &audio().mixer.group("SFX"));
    EXPECT_EQ(horn.spatialBlend, 1);
}

TEST_F(RideSoundsTest, ADeathFadesAllSoundInRealTimeUntilACountdownBringsItBack)
{
    SceneObject& ride = createObject("ride");
    ride.add<FadeListenerVolumeToZero>();
    MV_PlayerHandler player;
    Time::setScale(0);
    MV_PlayerHandler::OnPlayerDied.raise(player, GameOverType::Crashed);
    stepSeconds(3);
    // The fade approaches zero gradually: after three seconds about a hundredth of the volume is
    // left. The time scale is 0 throughout, so the fade cannot depend on scaled time.
    EXPECT_NEAR(audio().listenerVolume, 0.0098f, 0.0002f);

    ride.add<PlayCountDownAnimationEvent>();
    // The message finds its handler by name, so the string has to match the name that the
    // component answers to.
    ride.sendMessage("PlayCountDown");
    stepFrames();
    EXPECT_EQ(audio().listenerVolume, 1);
    EXPECT_TRUE(sources_.countDownSFXSource->isPlaying());
}

TEST_F(RideSoundsTest, ARideStartsWithSirenAndRadioMuted)
{
    SceneObject& bike = createObject("bike");
    bike.hide();  // keeps the player handler from starting a ride
    const auto& siren = bike.add<AudioSource>();
    auto& cop = createObject("cop").add<ToggleCopSounds>();

    // The event hands over the handler that sits on the same object as the siren, which is how the
    // muting reaches that source.
    MV_PlayerHandler::OnPlayerSpawned.raise(bike.add<MV_PlayerHandler>());
    EXPECT_TRUE(siren.mute && sources_.policeRadioAudioSource->mute);
    cop.EnableSounds(true);
    EXPECT_FALSE(siren.mute || sources_.policeRadioAudioSource->mute);
}

TEST_F(RideSoundsTest, AChimeSoundsWhenThePlayerOnlyRidesIntoItsTrigger)
{
    SceneObject& gate = createObject("gate");
    gate.add<BoxCollider>().isTrigger = true;
    gate.add<PlayNotificationSoundWhenPlayerEnters>();
    const AudioSource& chime = *sources_.notificationSoundSource;
    // The car comes first, because a chime started by the player could still be playing when the
    // car is checked.
    for (const char* tag : {"Car", "Player"}) {
        SceneObject& visitor = createVisitor(tag);
        stepFrames(3);
        EXPECT_EQ(chime.isPlaying(), std::string_view(tag) == "Player") << tag;
        visitor.destroy();
        // These frames let the old visitor leave the physics world before the next one arrives.
        stepFrames(3);
    }
}

TEST_F(RideSoundsTest, AnAttachedSourcePlaysOnRequestOnlyWithAClip)
{
    for (const bool hasClip : {false, true}) {
        SceneObject& horn = createObject("horn");
        const auto& source = hasClip ? horn.add<AudioSource>(AudioClip("engine/twin")) : horn.add<AudioSource>();
        horn.add<PlayAttachedAudioSource>().PlayAudio();
        EXPECT_EQ(source.isPlaying(), hasClip);
    }
    createObject("mute").add<PlayAttachedAudioSource>().PlayAudio();  // no source: nothing, and no fault
}

}  // namespace
}  // namespace pellion
