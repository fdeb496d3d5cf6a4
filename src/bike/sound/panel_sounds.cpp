/*
 * Plays sounds as panels, stars and tweens appear. The first two behaviours start a wait each time
 * they are enabled and play at its end. The swoosh instead prepares its own audio source once, on
 * creation, and plays it whenever the tween does.
 */
#include "bike/sound/panel_sounds.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/tween/designer_tween.h"

namespace pellion {

void PlaySoundWhenShown::onEnable()
{
    callAfter("PlaySound", delayBeforePlaying, [this] { PlaySound(); });
}

void PlaySoundWhenShown::PlaySound()
{
    if (!playPlayerTaunt)
        playEffect(sfxToPlay);
    else if (const auto sound = SoundManager::Instance())
        sound->playPlayerTaunt();
}

void PlayStarSound::onEnable()
{
    start(chime());
}

Routine PlayStarSound::chime()
{
    // Real time, as scaled time may stand still while the star lands.
    co_await realSeconds(0.3f);
    if (const auto sound = SoundManager::Instance())
        sound->PlayIgnoringStarsSFX(randomClip(sound->starsSoundClips));
}

void PlaySwooshSound::onCreate()
{
    // Hooked up even if there is no sound manager below; PlaySound then finds `source_` null and
    // stays silent.
    if (const auto tween = object().get<DesignerTween>())
        tween->onPlay.add(*this, [this] { PlaySound(); });

    const auto sound = SoundManager::Instance();
    if (!sound)
        return;
    source_ = object().add<AudioSource>(sound->swooshClip);
    source_->volume = 0.8f;
    // With these two flags the swoosh is heard even while the listener is paused or its volume is
    // 0.
    source_->ignoreListenerPause = true;
    source_->ignoreListenerVolume = true;
    source_->group = &sound->audioSourceObjects.sfxGroup->group(SoundManager::effectsGroup);
}

void PlaySwooshSound::PlaySound()
{
    if (source_)
        source_->play();
}

}  // namespace pellion
