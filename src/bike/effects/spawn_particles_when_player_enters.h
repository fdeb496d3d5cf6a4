#pragma once

#include "core/enumerations.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// A burst in front of the player who enters the trigger on its object, once for each time that it is enabled.
class SpawnParticlesWhenPlayerEnters final : public Behaviour, public ContactListener {
public:
    TriggerParticleType particleToSpawnType = TriggerParticleType::NONE;
    Vec3 spawnOffset{0};
    Ref<SceneObject> zoneParticles;  // shown until then

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

    void setArmed(bool armed);
};

}  // namespace pellion
