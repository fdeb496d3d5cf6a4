/*
 * Plays the game's music and effects through a set of audio sources, with volumes and switches
 * kept in the preferences. Each setter stores its value and then calls applySettings, which reads
 * all of them back and sets the sources and the mixer groups. Music has two more pieces of state,
 * the tune last asked for and whether it was stopped on purpose, so that it can start later if it
 * was requested at zero volume.
 */
#include "core/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"

namespace pellion {
namespace {

constexpr const char* musicVolumeKey = "isSound";
constexpr const char* effectsVolumeKey = "isSfx";
// Whatever their names say, 1 means that it is heard.
constexpr const char* musicOnKey = "musicMuted";
constexpr const char* effectsOnKey = "sfxMuted";

/// An empty clip, which plays as nothing, for an index outside the table.
template <class Index>
AudioClip clipAt(const std::vector<AudioClip>& table, Index index)
{
    // A negative index becomes a huge unsigned number here, so the one comparison below refuses
    // both ends.
    const auto position = static_cast<std::size_t>(index);
    return position < table.size() ? table[position] : AudioClip();
}

void playOn(AudioSource& source, AudioClip clip)
{
    // The source holds one clip, so this replaces the one it had.
    source.clip = clip;
    source.play();
}

}  // namespace

void playEffect(Sfx sfx)
{
    // Without a registered manager, as during quitting, the effect is dropped.
    if (const auto sound = SoundManager::Instance())
        sound->playSfx(sfx);
}

void startMenuMusic()
{
    // The listener is shared by the whole game, so a pause or a lowered volume left from before
    // would keep the menu tune from being heard.
    audio().listenerPaused = false;
    audio().listenerVolume = 1;
    if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->mainMenuBg);
}

AudioClip randomClip(const std::vector<AudioClip>& clips)
{
    // For an empty list, whatever index comes back lies outside the table, and clipAt makes it an
    // empty clip.
    return clipAt(clips, effectsRandom().range(0, static_cast<int>(clips.size())));
}

void SoundManager::onCreate()
{
    // Brings the sources in line with the stored preferences before anything is played through
    // this manager.
    applySettings();
    const AudioSourceObjects& sources = audioSourceObjects;
    for (const auto& source :
         {sources.swooshAudioSource, sources.ignoringAudioSource, sources.ignoringStarsAudioSource}) {
        // These sources are still heard while the listener is paused or turned down.
        source->ignoreListenerVolume = true;
        source->ignoreListenerPause = true;
    }
}

void SoundManager::applySettings()
{
    audioSourceObjects.bgAudioSource->volume = Getsound();
    audioSourceObjects.bgAudioSource->mute = !getMusicIsEnable();

    // The volume and the switch stay separate: with 0.8 stored and the effects off, the volume is
    // 0.8 and mute is true, so turning them on again restores 0.8.
    const MixerGroup effects{.volume = clamp01(GetSFx()), .mute = !getSfxEnalbled()};
    audioSourceObjects.sfxAudioSource->volume = effects.volume;
    audioSourceObjects.sfxAudioSource->mute = effects.mute;

    // A player who turns the effects off means the engines and the weather too.
    AudioMixer& mixer = *audioSourceObjects.sfxGroup;
    mixer.ungrouped = effects;
    mixer.group(effectsGroup) = effects;
    mixer.group(bikeEngineGroup) = effects;
}

float SoundManager::Getsound() const
{
    // With nothing stored yet, the music plays at full volume; the effects and both switches
    // default to 1 in the same way.
    return preferences().getFloat(musicVolumeKey, 1);
}

float SoundManager::GetSFx() const
{
    return preferences().getFloat(effectsVolumeKey, 1);
}

bool SoundManager::getMusicIsEnable() const
{
    return preferences().getInt(musicOnKey, 1) != 0;
}

bool SoundManager::getSfxEnalbled() const
{
    return preferences().getInt(effectsOnKey, 1) != 0;
}

void SoundManager::SetSound(float value)
{
    // Read before the new value is stored, since afterwards the old volume is lost. Going from 0
    // to 0.5 starts the remembered tune, while going from 0.5 to 0.8 leaves the music running as
    // it is. If the new value is 0 as well, playBgSound returns without playing.
    const bool wasSilent = Getsound() <= 0;
    preferences().setFloat(musicVolumeKey, value);
    applySettings();
    // Music asked for in silence did not start, or the last scene's tune went on unheard.
    if (wasSilent && tune_ && !isMusicStopped_)
        playBgSound(tune_);
}

void SoundManager::SetSFX(float value)
{
    preferences().setFloat(effectsVolumeKey, value);
    applySettings();
}

void SoundManager::setMusicEnables(bool val)
{
    storeSwitch(musicOnKey, val);
}

void SoundManager::setSfxEnabled(bool val)
{
    storeSwitch(effectsOnKey, val);
}

void SoundManager::storeSwitch(const char* key, bool on)
{
    const int stored = on ? 1 : 0;
    logInfo("val :{}int{}", toText(on), stored);
    preferences().setInt(key, stored);
    applySettings();
}

void SoundManager::playBgSound(AudioClip clip)
{
    // Remembered before the early return, so that a tune asked for at zero volume can be started
    // by SetSound later.
    tune_ = clip;
    isMusicStopped_ = false;
    AudioSource& music = *audioSourceObjects.bgAudioSource;
    // Asking again for the tune that is already playing lets it run on instead of starting it
    // over.
    if (Getsound() <= 0 || (music.clip == clip && music.isPlaying()))
        return;
    music.loop = true;
    playOn(music, clip);
}

void SoundManager::StartbgSound()
{
    if (Getsound() <= 0)
        return;
    AudioSource& music = *audioSourceObjects.bgAudioSource;
    // The source can still hold an older clip if the current tune was asked for at zero volume.
    if (tune_ && music.clip != tune_) {
        music.clip = tune_;
        music.loop = true;
    }
    isMusicStopped_ = false;
    music.play();
}

void SoundManager::StopbgSound()
{
    // Keeps SetSound from bringing the music back when the volume is raised from zero. playBgSound
    // clears it, and so does StartbgSound when the volume is above zero.
    isMusicStopped_ = true;
    audioSourceObjects.bgAudioSource->stop();
}

void SoundManager::playSfx(Sfx sfx)
{
    audioSourceObjects.sfxAudioSource->playOneShot(clipAt(allSfx, sfx));
}

void SoundManager::playSound(AudioClipName clipName)
{
    audioSourceObjects.sfxAudioSource->playOneShot(clipAt(allAudioClips, clipName));
}

void SoundManager::PlaySoundForSeconds(LoopingSFX loopingSFX, float TimeToPlay)
{
    playOn(*audioSourceObjects.loopingSFXSource, clipAt(AllLoopingSFX, loopingSFX));
    // The sound is ended by this delayed call; StopLooping can also be called directly to end it
    // sooner.
    callAfter("StopLooping", TimeToPlay, [this] { StopLooping(); });
}

void SoundManager::StopLooping()
{
    audioSourceObjects.loopingSFXSource->stop();
}

void SoundManager::playPlayerTaunt()
{
    // Also protects the remainder below, which would divide by zero for an empty list.
    if (allPlayerTaunts.empty())
        return;
    const AudioClip taunt = allPlayerTaunts.at(currentTauntIndex);
    audioSourceObjects.playerTauntSource->playOneShot(taunt);
    logInfo("Played {}", taunt.name());
    // Taunts come in turn, not at random: with three of them the index runs 0, 1, 2 and then 0
    // again.
    currentTauntIndex = (currentTauntIndex + 1) % static_cast<int>(allPlayerTaunts.size());
}

void SoundManager::playEnemyTaunt()
{
    audioSourceObjects.sfxAudioSource->playOneShot(randomClip(allEnemyTaunts));
}

void SoundManager::playHornSound()
{
    audioSourceObjects.sfxAudioSource->playOneShot(randomClip(hornSounds));
}

void SoundManager::PlayRandomCopRadioSound()
{
    audioSourceObjects.policeRadioAudioSource->playOneShot(randomClip(policeRadioClips));
}

void SoundManager::PlayRandomTriggerSound()
{
    audioSourceObjects.notificationSoundSource->playOneShot(randomClip(notificationClips));
}

void SoundManager::playStarsSfx()
{
    audioSourceObjects.starsAudioSource->playOneShot(randomClip(starsSoundClips));
}

void SoundManager::PlayIgnoringSFX(AudioClip clip)
{
    // Uses a source that onCreate has freed from the listener's pause and volume. A second clip
    // takes the place of the first.
    playOn(*audioSourceObjects.ignoringAudioSource, clip);
}

void SoundManager::PlayIgnoringStarsSFX(AudioClip clip)
{
    playOn(*audioSourceObjects.ignoringStarsAudioSource, clip);
}

void SoundManager::PlayRaceComplete()
{
    audioSourceObjects.raceCompleteSource->play();
}

void SoundManager::PlayTwoWayHorn()
{
    audioSourceObjects.twoWayHornSource->play();
}

void SoundManager::PlayMissionCompleteSFX()
{
    audioSourceObjects.missionCompleteSFXSource->play();
}

void SoundManager::PlayCoinCounter()
{
    audioSourceObjects.coinCounterSource->play();
}

void SoundManager::StopCoinCounter()
{
    audioSourceObjects.coinCounterSource->stop();
}

void SoundManager::PlayLevelComplete()
{
    playAlone(levelCompleteClip);
}

void SoundManager::PlayLevelFailed()
{
    playAlone(levelFailedClip);
}

void SoundManager::playAlone(AudioClip clip)
{
    // Has to come first, as it would also silence the clip started below. It stops the music too,
    // but leaves the remembered tune and the stopped flag unchanged.
    audio().stopAllSources();
    playOn(*audioSourceObjects.sfxAudioSource, clip);
}

void SoundManager::PlayCountDown()
{
    // Each call plays the next step. With three clips, the calls play 0, 1 and 2; the fourth gets
    // an empty clip, plays nothing and leaves the index at 3 until ResetCountDown sets it back.
    if (const AudioClip step = clipAt(countDownSFX, currentCoutDownIndex)) {
        playOn(*audioSourceObjects.countDownSFXSource, step);
        ++currentCoutDownIndex;
    }
}

void SoundManager::ResetCountDown()
{
    currentCoutDownIndex = 0;
}

}  // namespace pellion
