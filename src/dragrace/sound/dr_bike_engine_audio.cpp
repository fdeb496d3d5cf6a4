/*
 * Plays the bike's engine as looping sources whose pitch and volume follow the revs from
 * `CarControllerForAudio` on the same object. The sources exist only while the race is on and the
 * follow camera is in range, and are created and destroyed as it comes and goes. The end of the
 * race silences them for good. `mix` may run only between `StartSound` and `StopSound`, as it uses
 * the sources without checking them.
 */
#include "dragrace/sound/dr_bike_engine_audio.h"

#include "dragrace/cameras/camera_targets.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/sound/car_controller_for_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace pellion {
namespace {

/// Bowed upward, so that two loops are no quieter halfway through a cross-fade.
float fade(float share)
{
    // Halfway, each loop is at 0.75 and not 0.5.
    return 1 - (1 - share) * (1 - share);
}

}  // namespace

void DRBikeEngineAudio::onCreate()
{
    m_CarController = object().get<CarControllerForAudio>();
}

void DRBikeEngineAudio::onEnable()
{
    whileEnabled(CarFollowCam::OnCameraEnabledEvent, [this](SceneObject& camera) { GetFollowCam(camera); });
    whileEnabled(DragRaceController::RaceCompleteEvent, [this] { RaceComplete(); });
}

void DRBikeEngineAudio::RaceComplete()
{
    raceComplete = true;
    StopSound();
}

void DRBikeEngineAudio::StartSound()
{
    // The simple style uses this loop alone, and `mix` then leaves the other three untouched.
    m_HighAccel = SetUpEngineAudioSource(highAccelClip);
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = SetUpEngineAudioSource(lowAccelClip);
        m_LowDecel = SetUpEngineAudioSource(lowDecelClip);
        m_HighDecel = SetUpEngineAudioSource(highDecelClip);
    }
    m_StartedSound = true;
}

void DRBikeEngineAudio::StopSound()
{
    // This destroys all the audio sources on the object, whoever added them, so an unrelated sound
    // should live on another object.
    for (const auto& source : object().getAll<AudioSource>())
        source->destroy();
    m_StartedSound = false;
}

AudioSource& DRBikeEngineAudio::SetUpEngineAudioSource(AudioClip clip)
{
    auto& source = object().add<AudioSource>(clip);
    source.volume = 0;
    source.loop = true;
    source.minDistance = 5;
    source.maxDistance = maxRolloffDistance;
    source.dopplerLevel = 0;
    // Random starting points keep the loops, and bikes sharing a clip, from running in step.
    source.setTime(effectsRandom().range(0.0f, clip.length()));
    source.play();
    return source;
}

void DRBikeEngineAudio::onUpdate()
{
    // The flag matters after the finish: without it, a camera in range would start the sound again
    // on the next update.
    if (!followCamTransform || !DragRaceController::instance->raceStarted || raceComplete)
        return;
    const float distance = glm::distance(followCamTransform->position(), object().position());
    if (m_StartedSound && distance > maxRolloffDistance)
        StopSound();
    else if (!m_StartedSound && distance < maxRolloffDistance)
        StartSound();
    if (m_StartedSound)
        mix();
}

void DRBikeEngineAudio::mix()
{
    const float revs = m_CarController->Revs;
    // The cap matters only for revs above 1, which the unclamped interpolation would otherwise
    // carry past `lowPitchMax`.
    const float lowPitch = std::min(lowPitchMax, lerpUnclamped(lowPitchMin, lowPitchMax, revs)) * pitchMultiplier;
    const float highPitch = lowPitch * highPitchMultiplier;
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        tune(*m_HighAccel, highPitch, 1);
        return;
    }

    const float throttle = std::abs(m_CarController->AccelInput);
    // Below 0.2 only the low loops are heard, and above 0.8 only the high ones. At revs of 0.5 and
    // full throttle, both acceleration loops play at 0.75 and both deceleration loops are silent.
    const float height = inverseLerp(0.2f, 0.8f, revs);
    tune(*m_LowAccel, lowPitch, fade(1 - height) * fade(throttle));
    tune(*m_LowDecel, lowPitch, fade(1 - height) * fade(1 - throttle));
    tune(*m_HighAccel, highPitch, fade(height) * fade(throttle));
    tune(*m_HighDecel, highPitch, fade(height) * fade(1 - throttle));
}

void DRBikeEngineAudio::tune(AudioSource& source, float pitch, float volume) const
{
    source.pitch = pitch;
    source.volume = volume;
    // This is set on each frame, so a change to the Doppler settings takes effect while the engine
    // is running.
    source.dopplerLevel = useDoppler ? dopplerLevel : 0;
}

}  // namespace pellion
