#include "arena/powerups/generic_powerup.h"

#include "arena/powerups/game_powerups_manager.h"
#include "core/global_strings_container.h"

namespace pellion {

void GenericPowerup::onTriggerEnter(Collider& other)
{
    if (isUsed || other.object().tag != GlobalStringsContainer::PLAYERTAG)
        return;

    isUsed = true;
    onTaken.raise();
    object().destroy();
}

void GenericPowerup::onDestroy()
{
    // When the scene closes, the spawner may have gone first.
    if (const auto spawner = GamePowerupsManager::instance)
        spawner->powerUpHasBeenUsed(*this);
}

}  // namespace pellion
