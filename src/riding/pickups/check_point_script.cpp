/*
 * Rewards the player's contact with a checkpoint: more time on the clock, a notification and a
 * sound. Other colliders are ignored.
 */
#include "riding/pickups/check_point_script.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/text.h"
#include "riding/player/mv_player_handler.h"
#include "riding/player_contact.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void CheckPointScript::onTriggerEnter(Collider& other)
{
    if (isPlayer(other))
        CheckPointTriggered();
}

void CheckPointScript::CheckPointTriggered()
{
    // TimeLeft() hands out a reference, so this changes the player's own clock: 12 seconds left
    // become 42.
    findComponent<MV_PlayerHandler>()->TimeLeft() += timeBonus;
    PellionGameManager::instance->gameplayUI.notificationText->object().show();

    // Without a sound manager the bonus still counts.
    if (const auto sound = SoundManager::Instance()) {
        AudioSource& effects = *sound->audioSourceObjects.sfxAudioSource;
        effects.clip = sound->allSfx.at(static_cast<std::size_t>(Sfx::buttonClick));
        effects.play();
    }
}

}  // namespace pellion
