#pragma once

#include "engine/scene/behaviour.h"

#include <vector>

namespace pellion {

class AudioSource;
class MV_PlayerHandler;
class VehicleController;

/// Shows the nitro flames, and plays the source on its object, while the player's bike is boosted.
class EnableJetParticlesIfNosOn final : public Behaviour {
public:
    bool enableJetParticlesByDefault = true;  // whether `jetparticles` is driven at all
    std::vector<Ref<SceneObject>> jetparticles;
    std::vector<Ref<SceneObject>> nosParticleSystem;
    int totalJetParticles = 1;  // how many of each list are driven
    bool particlesOn = false;   // of `jetparticles`; it only lasts until the first frame without boost

    void GetPlayer(MV_PlayerHandler& player);

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void showFlames(const std::vector<Ref<SceneObject>>& flames, bool shown) const;

    Ref<AudioSource> jetSound_;
    Ref<VehicleController> carController_;
};

}  // namespace pellion
