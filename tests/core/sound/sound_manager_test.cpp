/*
 * Checks which sounds play, on which source and for how long. The fixture starts one sound
 * manager, and the tests call it and look at the sources it drives, mostly music_ and effects_.
 * Volumes, a stop and the tune last asked for are state that later calls depend on, so the order
 * of calls within a test is part of what it checks.
 */
#include "core/sound/sound_test.h"

#include "engine/storage/preferences.h"
#include "support/log_capture.h"

namespace pellion {
namespace {

using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, EveryEffectAndAnnouncementHasItsClipAndAnIndexBeyondThemIsSilent)
{
    ASSERT_EQ(manager_.allSfx.size(), static_cast<std::size_t>(Sfx::coin) + 1);
    ASSERT_EQ(manager_.allAudioClips.size(), static_cast<std::size_t>(AudioClipName::HolyShit) + 1);
    for (const auto& table : {manager_.allSfx, manager_.allAudioClips}) {
        for (const AudioClip& clip : table)
            EXPECT_GT(clip.length(), 0) << clip.name();
    }

    // Without its last entry the table ends just short of Sfx::coin, so that index lies beyond it
    // and must be ignored. The announcement afterwards shows that the source itself still works.
    manager_.allSfx.pop_back();
    manager_.playSfx(Sfx::coin);
    EXPECT_FALSE(effects_.isPlaying());
    manager_.playSound(AudioClipName::Rampage);
    EXPECT_TRUE(effects_.isPlaying());
}

TEST_F(SoundManagerTest, SettingsReachTheEnginesAndHoldInTheNextRun)
{
    EXPECT_FALSE(music_.mute || effects_.mute);
    manager_.SetSound(0.25f);
    manager_.SetSFX(0.5f);
    manager_.setSfxEnabled(false);
    // The key sfxMuted holds 0 once effects are off, so the number tells whether they are enabled.
    // The default of 1 makes sure that 0 was really stored.
    EXPECT_EQ(preferences().getInt("sfxMuted", 1), 0);
    EXPECT_TRUE(audio().mixer.group("BikeEngine").mute && audio().mixer.ungrouped.mute);
    EXPECT_FALSE(music_.mute || music_.group->mute);
    manager_.setMusicEnables(false);

    manager_.object().destroy();
    stepFrames();
    const AudioSourceObjects next = startManager().audioSourceObjects;
    EXPECT_EQ(next.bgAudioSource->volume, 0.25f);
    EXPECT_EQ(next.sfxAudioSource->volume * next.sfxAudioSource->group->volume, 0.5f);
    EXPECT_TRUE(next.bgAudioSource->mute && next.sfxAudioSource->mute);
}

TEST_F(SoundManagerTest, MusicPlaysOnThroughAScenesLoadAndNoneStartsAtVolumeZero)
{
    manager_.playBgSound(manager_.mainMenuBg);
    scenes().addToBuild({"next", [](SceneObject& root) { addSoundManager(root); }});
    scenes().load("next");
    stepSeconds(1);
    // Asking for the same tune again in the new scene must not restart it, so its time is still
    // near 1 after the second that was stepped.
    SoundManager::Instance()->playBgSound(manager_.mainMenuBg);
    EXPECT_NEAR(music_.time(), 1, 0.001f);

    manager_.SetSound(0);
    manager_.playBgSound(manager_.gamePlayBg);
    EXPECT_EQ(music_.clip, manager_.mainMenuBg);
}

TEST_F(SoundManagerTest, MusicRaisedFromNothingPlaysTheTuneLastAskedForButAStoppedOneWaitsForItsStart)
{
    manager_.playBgSound(manager_.mainMenuBg);
    manager_.SetSound(0);
    manager_.playBgSound(manager_.gamePlayBg);
    manager_.SetSound(0.5f);
    EXPECT_TRUE(music_.isPlaying());
    EXPECT_EQ(music_.clip, manager_.gamePlayBg);

    manager_.SetSound(0);
    manager_.playBgSound(manager_.arenaBg);
    // A stop after the request keeps the tune waiting: raising the volume alone starts nothing,
    // and StartbgSound() does.
    manager_.StopbgSound();
    manager_.SetSound(0.5f);
    EXPECT_FALSE(music_.isPlaying());
    manager_.StartbgSound();
    EXPECT_TRUE(music_.isPlaying());
    EXPECT_EQ(music_.clip, manager_.arenaBg);

    // Left while stopped, for a scene that asks for its own tune.
    manager_.StopbgSound();
    manager_.SetSound(0);
    // A new request ends the stop, so here raising the volume is enough.
    manager_.playBgSound(manager_.mainMenuBg);
    manager_.SetSound(0.5f);
    EXPECT_EQ(music_.clip, manager_.mainMenuBg);
    EXPECT_TRUE(music_.isPlaying());
}

TEST_F(SoundManagerTest, TheLevelsEndSilencesAllElseUntilMusicIsAskedForAgain)
{
    auto& engine = createObject("bike").add<AudioSource>(AudioClip("engine/twin"));
    engine.play();
    manager_.playBgSound(manager_.gamePlayBg);
    manager_.PlayLevelFailed();
    stepSeconds(1);
    // An engine with its own source, outside the manager's, has to fall silent as well.
    EXPECT_FALSE(engine.isPlaying() || music_.isPlaying());
    EXPECT_TRUE(effects_.isPlaying());
    EXPECT_EQ(effects_.clip, manager_.levelFailedClip);

    manager_.playBgSound(manager_.gamePlayBg);
    EXPECT_TRUE(music_.isPlaying());
}

TEST_F(SoundManagerTest, TauntsGoRoundButTheCountdownEnds)
{
    const LogCapture log;
    for (int i = 0; i < 4; ++i) {
        manager_.playPlayerTaunt();
        manager_.PlayCountDown();
    }
    EXPECT_EQ(log.count("Played voice/player_taunt_0"), 2);

    AudioSource& countdown = *sources_.countDownSFXSource;
    EXPECT_EQ(countdown.clip.name(), "ui/go");
    // The last clip may still be sounding, which would hide whether the next call stays silent.
    countdown.stop();
    manager_.PlayCountDown();
    EXPECT_FALSE(countdown.isPlaying());
    manager_.ResetCountDown();
    manager_.PlayCountDown();
    EXPECT_EQ(countdown.clip.name(), "ui/countdown");
}

TEST_F(SoundManagerTest, ATimedLoopCountsScaledSeconds)
{
    Time::setScale(0);
    manager_.PlaySoundForSeconds(LoopingSFX::COINCOUNTER, 2);
    // Three seconds at scale 0 count for nothing. After that the loop still plays at 1.9 of its 2
    // seconds and has ended at 2.1.
    stepSeconds(3);
    Time::setScale(1);
    stepSeconds(1.9f);
    EXPECT_TRUE(sources_.loopingSFXSource->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(sources_.loopingSFXSource->isPlaying());
}

}  // namespace
}  // namespace pellion
