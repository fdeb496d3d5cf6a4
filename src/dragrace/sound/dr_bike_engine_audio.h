#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class CarControllerForAudio;

/// The player's engine in a race: a low and a high loop, on and off the throttle, pitched and mixed by the revs.
/// Its sources go on the bike's own object, which should have no others.
class DRBikeEngineAudio final : public Behaviour {
public:
    enum class EngineAudioOptions { Simple, FourChannel };

    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    AudioClip lowAccelClip;
    AudioClip lowDecelClip;
    AudioClip highAccelClip;
    AudioClip highDecelClip;
    float pitchMultiplier = 1;
    float lowPitchMin = 1;  // at no revs
    float lowPitchMax = 6;  // at full revs
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500;  // metres from the follow camera beyond which it is silent
    float dopplerLevel = 1;
    bool useDoppler = true;

    Ref<CarControllerForAudio> m_CarController;
    Ref<SceneObject> followCamTransform;
    Ref<AudioSource> m_LowAccel;
    Ref<AudioSource> m_LowDecel;
    Ref<AudioSource> m_HighAccel;
    Ref<AudioSource> m_HighDecel;
    bool m_StartedSound = false;
    bool raceComplete = false;

    void GetFollowCam(SceneObject& camera) { followCamTransform = camera; }
    void RaceComplete();
    void StartSound();
    void StopSound();
    AudioSource& SetUpEngineAudioSource(AudioClip clip);

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    void mix();
    void tune(AudioSource& source, float pitch, float volume) const;
};

}  // namespace pellion
