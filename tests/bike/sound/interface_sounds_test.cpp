/*
 * Drives interface sound behaviours by stepping simulated time, then asks the audio sources
 * whether they are playing or how far they have run. A test builds its objects, changes some state
 * such as a toggle or a pause, and reads the result from the shared sources effects_ and sources_
 * or from the objects themselves. The time scale and the listener pause are what separate sounds
 * and reveals that go on in a paused game from those that wait.
 */
#include "bike/sound/panel_sounds.h"
#include "bike/sound/star_reveal.h"
#include "bike/sound/widget_sounds.h"
#include "core/sound/sound_test.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls/toggle.h"

namespace pellion {
namespace {

using InterfaceSoundsTest = SoundTest;

TEST_F(InterfaceSoundsTest, AToggleClicksBothWays)
{
    auto& toggle = createObject("toggle").add<ui::Toggle>();
    toggle.object().add<PlaySoundOnToggle>();
    stepFrames();
    for (const bool on : {true, false}) {
        // Without this stop, the click of the first turn could still be playing and satisfy the
        // check of the second.
        effects_.stop();
        toggle.setOn(on);
        EXPECT_TRUE(effects_.isPlaying());
    }
}

TEST_F(InterfaceSoundsTest, StarsAndSwooshesSoundInAPausedGameWhileOtherPanelSoundsWait)
{
    Time::setScale(0);
    audio().listenerPaused = true;
    SceneObject& panel = build([](SceneObject& root) {
        root.add<DesignerTween>([](SceneObject& object) -> Tween& { return tweenScale(object, Vec3(2), 1); });
        root.add<PlaySwooshSound>();
        root.add<PlayStarSound>();
        root.add<PlaySoundWhenShown>().delayBeforePlaying = 0.1f;
    });
    panel.get<DesignerTween>()->play();
    // The star source is still silent at 0.25 seconds and has advanced by 0.35, so its start falls
    // between the two steps.
    stepSeconds(0.25f);
    EXPECT_GT(panel.get<AudioSource>()->time(), 0);
    EXPECT_FALSE(sources_.ignoringStarsAudioSource->isPlaying());
    stepSeconds(0.1f);
    EXPECT_GT(sources_.ignoringStarsAudioSource->time(), 0);
    EXPECT_FALSE(effects_.isPlaying());

    Time::setScale(1);
    // The 0.1 second delay runs on scaled time: the 0.35 seconds stepped at scale 0 did not count
    // towards it.
    stepSeconds(0.15f);
    EXPECT_TRUE(effects_.isPlaying());
}

TEST_F(InterfaceSoundsTest, StarsAreRevealedAgainOnlyWhenRearmed)
{
    SceneObject& row = build([](SceneObject& root) {
        root.add<StarReveal>().stars = {root.addChild("first"), root.addChild("second")};
        root.add<PlayFXAgain>();
    });
    for (const bool again : {true, false}) {
        stepSeconds(1);
        ASSERT_TRUE(row.child(1).isActive());
        row.get<PlayFXAgain>()->playAnimationAgain = again;
        row.hide();
        row.show();
        // Rearmed, the second star is inactive right after the showing, waiting for its reveal;
        // otherwise it stays active.
        EXPECT_NE(row.child(1).isActive(), again);
    }
}

}  // namespace
}  // namespace pellion
