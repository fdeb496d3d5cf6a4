/*
 * Tests sound at two depths. The first tests read only a source's clock and playing state as
 * frames pass. The mixing tests replace the output with a recorder and measure the samples that
 * come out, so they cover volumes, pauses, direction and distance as they would be heard. They
 * compare against a level measured earlier in the same test, because the loudness of a clip is not
 * known in advance.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace pellion {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioSource& addSource(const char* clip) { return createObject("source").add<AudioSource>(AudioClip(clip)); }

    AudioSource& playLoop(const char* clip)
    {
        AudioSource& source = addSource(clip);
        source.loop = true;
        source.play();
        return source;
    }
};

TEST_F(AudioTest, AClipEndsWithItsLengthAtItsPitchWhateverTheTimeScale)
{
    AudioSource& source = addSource("engine/four");
    ASSERT_FLOAT_EQ(source.clip.length(), 3);
    Time::setScale(0);
    source.pitch = 2;
    source.setTime(1);
    source.play();

    stepSeconds(0.9f);
    // Time runs at the pitch: 1 + 0.9 * 2 = 2.8 of 3 seconds, although the world's time scale is
    // zero. Another 0.2 seconds would reach 3.2, which ends the clip.
    EXPECT_NEAR(source.time(), 2.8f, 0.001f);
    stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    stepSeconds(2);
    // Playing again starts from the beginning: two seconds at pitch 2 make 4, and the loop brings
    // that back to 1.
    EXPECT_NEAR(source.time(), 1, 0.001f);
}

TEST_F(AudioTest, TheListenersPauseHoldsAllButTheSourcesThatIgnoreIt)
{
    AudioSource& held = playLoop("road/wind");
    AudioSource& ignoring = playLoop("road/wind");
    ignoring.ignoreListenerPause = true;
    audio().listenerPaused = true;
    stepSeconds(1);

    // A held source still counts as playing; its clock simply does not advance.
    EXPECT_TRUE(held.isPlaying());
    EXPECT_EQ(held.time(), 0);
    EXPECT_NEAR(ignoring.time(), 1, 0.001f);
}

TEST_F(AudioTest, HidingStopsASourceAndShowingRestartsOnlyOneThatAsks)
{
    AudioSource& source = playLoop("road/wind");
    source.playOneShot(AudioClip("road/thunder"));
    source.object().hide();
    // Calling play() on a hidden source must not be remembered and take effect when it is shown.
    source.play();
    source.object().show();
    EXPECT_FALSE(source.isPlaying());

    source.playOnEnable = true;
    source.object().hide();
    source.object().show();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_THROW(AudioClip("road/no_such_sound"), Fault);
}

class MixTest : public AudioTest {
protected:
    struct Levels {
        float left;
        float right;
    };

    MixTest()
    {
        auto output = AudioOutput::openRecorder();
        // The audio system takes ownership of the output, so this pointer is borrowed and is good
        // only while that output stays installed.
        recorder_ = output.get();
        audio().setOutput(std::move(output));
    }

    /// The mean level of each speaker, once the last change has settled.
    Levels listen(int frames = 30)
    {
        constexpr int settlingFrames = 3;
        Levels levels{0, 0};
        // Negative frames are recorded and thrown away, so that each later recording begins after
        // the change in level has died down.
        for (int frame = -settlingFrames; frame < frames; ++frame) {
            stepFrames();
            const std::vector<float> samples = recorder_->record(Time::step);
            const std::size_t perSpeaker = samples.size() / 2;
            // Dividing each sample by the total per speaker makes the sum a mean, whatever the
            // number of frames. Samples alternate left and right.
            const auto count = static_cast<float>(perSpeaker * frames);
            for (std::size_t i = 0; frame >= 0 && i < samples.size(); i += 2) {
                levels.left += std::abs(samples[i]) / count;
                levels.right += std::abs(samples[i + 1]) / count;
            }
        }
        return levels;
    }

    static constexpr float silence = 0.0001f;
    AudioOutput* recorder_;
};

TEST_F(MixTest, VolumesMultiplyAndPausesAreSilent)
{
    AudioSource& source = playLoop("road/siren_wail");
    const float full = listen().left;
    ASSERT_GT(full, 0.01f);

    source.volume = 0.5f;
    audio().listenerVolume = 0.5f;
    source.group = &audio().mixer.group("SFX");
    audio().mixer.group("SFX").volume = 0.5f;
    // Three halves multiply to 0.125 of the full level. Ignoring the listener's volume removes one
    // of them, giving 0.25.
    EXPECT_NEAR(listen().left / full, 0.125f, 0.015f);
    source.ignoreListenerVolume = true;
    EXPECT_NEAR(listen().left / full, 0.25f, 0.03f);

    // Each switch is turned off again before the next, so each must silence the sound alone. The
    // check afterwards uses a fifth because the expected level is a quarter.
    for (bool* silencer : {&source.mute, &audio().mixer.group("SFX").mute, &audio().listenerPaused}) {
        *silencer = true;
        EXPECT_LT(listen().left, silence);
        *silencer = false;
    }
    EXPECT_GT(listen().left, full / 5);

    world_.setPaused(true);
    EXPECT_LT(listen().left, silence);
    world_.setPaused(false);
    EXPECT_GT(listen().left, full / 5);
}

TEST_F(MixTest, ASoundComesFromItsSideAndFadesWithDistance)
{
    SceneObject& ears = createObject("ears");
    ears.add<AudioListener>();
    AudioSource& source = playLoop("road/siren_wail");
    source.spatialBlend = 1;
    source.object().setPosition({4, 0, 0});
    const Levels near = listen();
    EXPECT_GT(near.right, 2 * near.left);

    // Turning the ears round puts the source on the left, and doubling its distance from 4 to 8
    // should halve the level.
    ears.setEuler({0, 180, 0});
    source.object().setPosition({8, 0, 0});
    EXPECT_NEAR(listen().left / near.right, 0.5f, 0.06f);
}

TEST_F(MixTest, StreamedMusicGoesRoundWithoutAGap)
{
    AudioSource& music = playLoop("music/ride");
    music.setTime(music.clip.length() - 0.3f);
    // Each round takes four frames, three to settle and one measured, so twenty rounds last about
    // 1.3 seconds and pass the end after 0.3.
    for (int i = 0; i < 20; ++i)
        ASSERT_GT(listen(1).left, 0.005f) << "at " << music.time();
    EXPECT_LT(music.time(), 2);
}

}  // namespace
}  // namespace pellion
