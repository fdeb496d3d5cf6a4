/*
 * Arms a trigger collider on enabling; the player's contact then disarms it and spawns the chosen
 * particles at the game manager's position plus an offset.
 */
#include "bike/effects/spawn_particles_when_player_enters.h"

#include "core/global_game_manager.h"
#include "riding/player_contact.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void SpawnParticlesWhenPlayerEnters::onEnable()
{
    setArmed(true);
}

void SpawnParticlesWhenPlayerEnters::onTriggerEnter(Collider& other)
{
    if (!isPlayer(other) || particleToSpawnType == TriggerParticleType::NONE)
        return;
    // With its collider off, the trigger cannot spawn a second burst before the next onEnable().
    setArmed(false);
    const StageDataAsset& stage = game().stageData;
    instantiate(stage.GetTriggerParticle(static_cast<int>(particleToSpawnType)),
                PellionGameManager::instance->GetParticlesPosition() + spawnOffset, fromEuler(Vec3(0)));
}

void SpawnParticlesWhenPlayerEnters::setArmed(bool armed)
{
    if (zoneParticles)
        zoneParticles->setActive(armed);
    object().get<Collider>()->setEnabled(armed);
}

}  // namespace pellion
