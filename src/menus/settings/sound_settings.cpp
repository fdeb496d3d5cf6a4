/*
 * Joins the sound controls to the SoundManager, which holds the volumes and switches. Both
 * behaviours read from it when they appear and do nothing if there is none, but the change
 * operations need it to exist.
 */
#include "menus/settings/sound_settings.h"

#include "core/sound/sound_manager.h"

namespace pellion {

void SettingHandler::onStart()
{
    if (const auto sound = SoundManager::Instance()) {
        OnSoundChange(sound->Getsound());
        // Hands the manager its own volume back, so that listeners of OnSfxVolumeChanged also
        // learn the stored value.
        OnSfxChange(sound->GetSFx());
    }
}

void SettingHandler::OnSoundChange(float Value)
{
    SoundManager::Instance()->SetSound(Value);
}

void SettingHandler::OnSfxChange(float Value)
{
    SoundManager::Instance()->SetSFX(Value);
    OnSfxVolumeChanged.raise(Value);
}

void SettingOfSoundManager::onEnable()
{
    const auto sound = SoundManager::Instance();
    if (!sound)
        return;
    audioSound->setOn(sound->getMusicIsEnable());
    sfxSound->setOn(sound->getSfxEnalbled());
    musicBar->setValue(sound->Getsound());
    sfxBar->setValue(sound->GetSFx());
}

void SettingOfSoundManager::OnMusicValueChange()
{
    // The switch and the volume are passed on separately, so turning the music off leaves its
    // slider alone.
    SoundManager::Instance()->setMusicEnables(audioSound->isOn());
}

void SettingOfSoundManager::OnSfxValueChange()
{
    SoundManager::Instance()->setSfxEnabled(sfxSound->isOn());
}

void SettingOfSoundManager::OnSoundValueChangeSlider()
{
    SoundManager::Instance()->SetSound(musicBar->value());
}

void SettingOfSoundManager::OnSfxValueSlider()
{
    SoundManager::Instance()->SetSFX(sfxBar->value());
}

}  // namespace pellion
