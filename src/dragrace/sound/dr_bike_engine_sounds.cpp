/*
 * Mixes the idle, low and high loops from the speed of the player's bike at each fixed step. The
 * spawn event hands over the bike and its gearbox; until then a step does nothing. Speed becomes
 * rpm, rpm becomes Pitch, and Pitch sets the volumes. A shift breaks this chain: the volumes drop
 * and stay put until a delayed call turns updates on again.
 */
#include "dragrace/sound/dr_bike_engine_sounds.h"

#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "engine/audio/audio_source.h"

namespace pellion {
namespace {

void approach(AudioSource& source, float volume, float share)
{
    // The clamp matters for the idle loop, whose goal of 1.8 - Pitch turns negative once Pitch
    // passes 1.8.
    source.volume = clamp01(lerp(source.volume, volume, share));
}

}  // namespace

void DRBikeEngineSounds::onCreate()
{
    CarControllerPlayer::DragRacePlayerSpawnedEvent.add(*this, [this](CarControllerPlayer& bike) { GetPlayer(bike); });
}

void DRBikeEngineSounds::GetPlayer(CarControllerPlayer& player)
{
    m_PlayerController = player;
    m_gearBox = player.gearbox;
}

void DRBikeEngineSounds::onFixedUpdate()
{
    if (!m_PlayerController || !m_gearBox)
        return;
    // hush() clears updateSounds, so a step during a shift goes no further than the next check.
    if (m_gearBox->GetCurrentShiftStatus())
        hush();
    if (!updateSounds)
        return;

    if (speedMultiplier < defaultMultiplierValue)
        speedMultiplier = lerp(speedMultiplier, defaultMultiplierValue, pitchLerpSpeed);
    accel = 1;
    speedVal = clamp(m_PlayerController->GetCurrentSpeed(), 0, speedLimit);
    currentGear = m_gearBox->currentTransfer;

    const float rpm = speedVal * speedMultiplier;
    // With the default settings, 150 km/h makes 1500 rpm, and 1000 / 3500 + 1.2 gives a pitch of
    // about 1.49.
    Pitch = clamp((rpm - bikeSetting.idleRpm) / (bikeSetting.shiftUpRpm - bikeSetting.idleRpm) + 1.2f, 1, 10);
    shiftTime = moveTowards(shiftTime, 0, 0.1f);
    mix();
}

void DRBikeEngineSounds::hush()
{
    speedMultiplier = minMultiplierVal;
    for (const auto& source : {bikeSounds.idle, bikeSounds.low, bikeSounds.high})
        source->volume = 0.1f;
    updateSounds = false;
    callAfter("CanUpdateSounds", soundUpdateDelay, [this] { CanUpdateSounds(); });
}

void DRBikeEngineSounds::mix()
{
    if (Pitch == 1 || currentGear == 0) {
        approach(*bikeSounds.idle, 1, 0.1f);
        approach(*bikeSounds.low, 0.5f, 0.1f);
        approach(*bikeSounds.high, 0, 0.1f);
        return;
    }

    // While shiftTime is still counting down to 0, the low loop swells and the high one fades.
    const bool isPulling = (Pitch > PitchDelay || accel > 0) && shiftTime == 0;
    approach(*bikeSounds.idle, 1.8f - Pitch, 0.1f);
    approach(*bikeSounds.low, isPulling ? 0 : 1, 0.2f);
    approach(*bikeSounds.high, isPulling ? 1 : 0, 0.2f);
    bikeSounds.low->pitch = Pitch;
    bikeSounds.high->pitch = Pitch;
    PitchDelay = Pitch;
}

}  // namespace pellion
