#include "bike/sound/trigger_sounds.h"

#include "bike/sound/sound_manager.h"
#include "core/global_strings_container.h"

namespace pellion {

namespace {

bool isPlayer(const Collider& collider)
{
    return collider.object().tag == GlobalStringsContainer::PLAYERTAG;
}

}  // namespace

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
