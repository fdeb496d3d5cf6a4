/*
 * Follows the boost input of the spawned player's vehicle and switches flames and sound to match.
 * Nothing happens until the spawn event has delivered a vehicle.
 */
#include "bike/controls/enable_jet_particles_if_nos_on.h"

#include "engine/audio/audio_source.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void EnableJetParticlesIfNosOn::GetPlayer(MV_PlayerHandler& player)
{
    carController_ = player.object().get<VehicleController>();
}

void EnableJetParticlesIfNosOn::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { GetPlayer(player); });
}

void EnableJetParticlesIfNosOn::onStart()
{
    jetSound_ = object().get<AudioSource>();
}

void EnableJetParticlesIfNosOn::onUpdate()
{
    if (!carController_)
        return;

    // An input of exactly 1 counts as no boost.
    const bool nosParticlesOn = carController_->boostInput > 1;
    // This can only clear the flag, so flames that went out stay out until other code sets it
    // again.
    particlesOn = particlesOn && nosParticlesOn;
    if (enableJetParticlesByDefault)
        showFlames(jetparticles, particlesOn);
    showFlames(nosParticleSystem, nosParticlesOn);

    // Past this point the boost has just changed, so the sound is not restarted in each boosted
    // frame.
    if (jetSound_->isEnabled() == nosParticlesOn)
        return;
    jetSound_->setEnabled(nosParticlesOn);
    if (nosParticlesOn && !jetSound_->isPlaying())
        jetSound_->play();
}

void EnableJetParticlesIfNosOn::showFlames(const std::vector<Ref<SceneObject>>& flames, bool shown) const
{
    for (int i = 0; i < totalJetParticles && i < std::ssize(flames); ++i)
        flames[i]->setActive(shown);
}

}  // namespace pellion
