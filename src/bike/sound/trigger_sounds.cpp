/*
 * Plays a sound when a collider that counts as the player enters the trigger: a random
 * notification in one behaviour, a chosen effect in the other.
 */
#include "bike/sound/trigger_sounds.h"

#include "core/sound/sound_manager.h"
#include "riding/player_contact.h"

namespace pellion {

void PlayNotificationSoundWhenPlayerEnters::onTriggerEnter(Collider& other)
{
    const auto sound = SoundManager::Instance();
    if (sound && isPlayer(other))
        sound->PlayRandomTriggerSound();
}

void PlaySfxWhenPlayerEnters::onTriggerEnter(Collider& other)
{
    if (isPlayer(other))
        playEffect(sfxToPlay);
}

}  // namespace pellion
