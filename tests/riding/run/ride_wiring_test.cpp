// What only the whole scene shows: that its sounds and effects follow the ride.
#include "bike/sound/listener_volume.h"
#include "content/managers/sound_manager_setup.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls/toggle.h"
#include "riding/run/level_end_triggers.h"
#include "riding/run/pellion_game_manager.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using RideWiring = RideTest;

TEST_F(RideWiring, ThePoliceRadioIsHeardOnlyWithTheSirenOn)
{
    // Added before the ride starts, because the radio is fetched through the manager's Instance.
    build([](SceneObject& root) { addSoundManager(root); });
    startRide();
    const auto radio = SoundManager::Instance()->audioSourceObjects.policeRadioAudioSource;
    EXPECT_TRUE(radio->mute);

    hud().sirenToggle->setOn(true);
    // Playing and muted are separate states: the source has to have begun by now and also be
    // audible.
    stepSeconds(15.6f);
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_FALSE(radio->mute);
}

TEST_F(RideWiring, AWreckLosesItsHudSpeedLinesAndSoundUntilItIsRevived)
{
    startRide();
    cruise(200);
    parkCar(0, 20, 180);
    // Long enough after the head-on crash for the sound to have faded almost to nothing, below
    // 0.02.
    stepSeconds(4);
    EXPECT_FALSE(hud().gameplayUIParent->isActive());
    EXPECT_FALSE(hud().speedLinesObject->isActive());
    EXPECT_LT(audio().listenerVolume, 0.02f);

    // The volume is back at full a second later, before any revive, while the HUD returns only
    // with the button.
    stepSeconds(1);
    EXPECT_EQ(audio().listenerVolume, 1);
    run().ButtonClicked("ReviveCoins");
    EXPECT_TRUE(hud().gameplayUIParent->isActive());
}

TEST_F(RideWiring, TheLastMissionBringsConfetti)
{
    startRide(SelectedMainModeType::CAREER);
    EXPECT_FALSE(hud().confettiParticles->isActive());
    // Raised directly, so that the test need not play the missions through.
    PellionGameManager::OnAllMissionsCompleteEvent.raise(LevelCompletedResult::COMPLETE);
    // Asks about the parents as well, since particles under a hidden parent would not be seen.
    EXPECT_TRUE(hud().confettiParticles->isActiveInHierarchy());
}

// The ramp that brings the sound up at the start must not override a panel that mutes. Two seconds
// in, the volume is still zero.
TEST_F(RideWiring, AMutingPanelHoldsOffTheVolumeRampWhileItIsShown)
{
    startRide();
    SceneObject& panel = createObject("panel");
    panel.add<MuteAndPauseWhileShown>();
    stepSeconds(2);
    EXPECT_EQ(audio().listenerVolume, 0);

    panel.hide();
    // Put back to zero by hand, so that the full volume read afterwards can come only from the
    // ramp taking up again.
    audio().listenerVolume = 0;
    stepSeconds(1.1f);
    EXPECT_EQ(audio().listenerVolume, 1);
}

TEST_F(RideWiring, TheEndOfACutsceneHandsOverAWin)
{
    startRide(SelectedMainModeType::CAREER);
    createObject("cutsceneEnd").add<LevelCompleteAfterCutscene>();
    // The handover to the menu is not immediate; this allows for its delay, and the win must
    // survive the change of scene.
    stepSeconds(1.2f);
    EXPECT_TRUE(isInMenu());
    EXPECT_TRUE(manager().isLevelCompleted);
}

}  // namespace
}  // namespace pellion
