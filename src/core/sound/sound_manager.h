#pragma once

#include "core/singleton.h"
#include "core/sound/sound_names.h"
#include "engine/audio/audio_source.h"

namespace pellion {

class AudioMixer;

struct AudioSourceObjects {
    Ref<AudioSource> bgAudioSource;  // music
    Ref<AudioSource> raceCompleteSource;
    Ref<AudioSource> sfxAudioSource;  // effects, the announcer, enemy taunts, horns and the level's end
    Ref<AudioSource> playerTauntSource;
    Ref<AudioSource> policeRadioAudioSource;
    Ref<AudioSource> guarRailAudioSource;
    Ref<AudioSource> notificationSoundSource;
    Ref<AudioSource> twoWayHornSource;
    Ref<AudioSource> swooshAudioSource;
    Ref<AudioSource> starsAudioSource;
    Ref<AudioSource> coinCounterSource;
    Ref<AudioSource> ignoringAudioSource;  // this, the next and the swoosh play through the listener's pause and volume
    Ref<AudioSource> ignoringStarsAudioSource;
    Ref<AudioSource> loopingSFXSource;
    Ref<AudioSource> countDownSFXSource;
    Ref<AudioSource> missionCompleteSFXSource;
    AudioMixer* sfxGroup = nullptr;
};

/// Plays the music and the shared effects through every scene, and keeps the player's sound settings.
class SoundManager final : public Singleton<SoundManager> {
public:
    // Groups of the mixer. They, and sources in no group, follow the effects volume and switch.
    static constexpr const char* effectsGroup = "SFX";
    static constexpr const char* bikeEngineGroup = "BikeEngine";

    AudioSourceObjects audioSourceObjects;
    AudioClip mainMenuBg;
    AudioClip gamePlayBg;
    AudioClip arenaBg;
    AudioClip levelCompleteClip;
    AudioClip levelFailedClip;
    AudioClip swooshClip;

    std::vector<AudioClip> allAudioClips;    // by `AudioClipName`
    std::vector<AudioClip> allSfx;           // by `Sfx`
    std::vector<AudioClip> AllLoopingSFX;    // by `LoopingSFX`
    std::vector<AudioClip> allPlayerTaunts;  // played in turn
    std::vector<AudioClip> countDownSFX;     // one countdown, in order

    // Drawn at random.
    std::vector<AudioClip> allEnemyTaunts;
    std::vector<AudioClip> hornSounds;
    std::vector<AudioClip> policeRadioClips;
    std::vector<AudioClip> notificationClips;
    std::vector<AudioClip> starsSoundClips;

    int currentTauntIndex = 0;
    int currentCoutDownIndex = 0;

    // The player's settings. "Sound" is the music's volume; volumes go from 0 to 1.

    float Getsound() const;
    float GetSFx() const;
    bool getMusicIsEnable() const;
    bool getSfxEnalbled() const;
    void SetSound(float value);
    void SetSFX(float value);
    void setMusicEnables(bool val);
    void setSfxEnabled(bool val);

    // Music. None starts while its volume is 0.

    /// Loops the clip, unless it is playing already. Asked for in silence, it waits for the music to be raised.
    void playBgSound(AudioClip clip);
    /// The tune last asked for, from its start.
    void StartbgSound();
    void StopbgSound();

    // Effects

    void playSfx(Sfx sfx);
    void playSound(AudioClipName clipName);
    /// `TimeToPlay` is in scaled seconds.
    void PlaySoundForSeconds(LoopingSFX loopingSFX, float TimeToPlay);
    void StopLooping();

    void playPlayerTaunt();
    void playEnemyTaunt();
    void playHornSound();
    void PlayRandomCopRadioSound();
    void PlayRandomTriggerSound();
    void playStarsSfx();

    void PlayIgnoringSFX(AudioClip clip);
    void PlayIgnoringStarsSFX(AudioClip clip);

    void PlayRaceComplete();
    void PlayTwoWayHorn();
    void PlayMissionCompleteSFX();
    void PlayCoinCounter();
    void StopCoinCounter();

    // These two stop every other sound first, the music included.
    void PlayLevelComplete();
    void PlayLevelFailed();

    /// The next step of the countdown; nothing after the last.
    void PlayCountDown();
    void ResetCountDown();

private:
    void onCreate() override;
    void QuitCallback() override {}
    void EnabledCallback() override {}

    void applySettings();
    void storeSwitch(const char* key, bool on);
    void playAlone(AudioClip clip);

    AudioClip tune_;               // the scene's music, whether or not it could play
    bool isMusicStopped_ = false;  // by `StopbgSound`: raising the volume leaves it so
};

/// Plays the effect if there is a sound manager.
void playEffect(Sfx sfx);

/// Loops the menu's music, and lets the listener hear again after a ride or a match that paused or muted it.
void startMenuMusic();

/// Any one of the clips; an empty clip when there are none.
AudioClip randomClip(const std::vector<AudioClip>& clips);

}  // namespace pellion
