/*
 * Runs a race and listens to the bikes' engine loops through their pitch, volume and playing
 * state. One test uses the audio component the player's bike already carries, while the other
 * builds a three-source engine by hand and ties it to the player. Both step the race to a known
 * moment and then compare levels, so the waits are part of what is checked.
 */
#include "dragrace/race_test.h"
#include "dragrace/sound/dr_bike_engine_audio.h"
#include "dragrace/sound/dr_bike_engine_sounds.h"
#include "engine/audio/audio_source.h"

namespace pellion {
namespace {

using EngineSounds = RaceTest;

TEST_F(EngineSounds, TheNoteClimbsInEachGearAndFallsAtEachChange)
{
    open();
    launch();
    DRBikeEngineAudio& engine = *player().object().get<DRBikeEngineAudio>();
    float entryPitch = 1.5f;
    for (int gear = 1; gear < Gearbox::MAX_TRANSFER; ++gear) {
        stepUntilRated(CurrentShiftState::LATE);
        const float topPitch = engine.m_LowAccel->pitch;
        // In first gear the pitch must pass 1.5 * 1.15 = 1.725; later gears are measured from the
        // pitch just after the previous change.
        EXPECT_GT(topPitch, entryPitch * 1.15f) << gear;
        shift();
        stepSeconds(0.2f);
        entryPitch = engine.m_LowAccel->pitch;
        EXPECT_LT(entryPitch, topPitch * 0.85f) << gear;
    }
    EXPECT_FALSE(race().engineSource->isPlaying());
    EXPECT_TRUE(engine.m_HighAccel->isPlaying());
    EXPECT_EQ(engine.m_HighDecel->volume, 0);

    stepUntil([&] { return engine.raceComplete; });
    EXPECT_FALSE(player().object().get<AudioSource>());
}

TEST_F(EngineSounds, TheThreeLoopEngineFollowsSpeedAndIsHushedByAShift)
{
    open();
    SceneObject& holder = createObject("engine");
    auto& engine = holder.add<DRBikeEngineSounds>();
    engine.bikeSounds = {holder.add<AudioSource>(), holder.add<AudioSource>(), holder.add<AudioSource>()};
    engine.bikeSetting = {.idleRpm = 100, .shiftUpRpm = 300};
    engine.GetPlayer(player());
    stepSeconds(1);
    EXPECT_NEAR(engine.bikeSounds.high->volume, 0, 0.01f);

    launch();
    stepSeconds(3);
    // At 520 revs, with idle at 100 and the shift point at 300, this is 420 / 200 + 1.2 = 3.3.
    EXPECT_NEAR(engine.bikeSounds.high->pitch, (52.0f * 10 - 100) / 200 + 1.2f, 0.05f);
    EXPECT_NEAR(engine.bikeSounds.high->volume, 1, 0.01f);
    shift();
    stepSeconds(0.9f);
    // The hush still holds 0.9 seconds after the change begins, and a second later the volume is
    // back to full.
    EXPECT_FLOAT_EQ(engine.bikeSounds.high->volume, 0.1f);
    stepSeconds(1);
    EXPECT_NEAR(engine.bikeSounds.high->volume, 1, 0.01f);
}

}  // namespace
}  // namespace pellion
