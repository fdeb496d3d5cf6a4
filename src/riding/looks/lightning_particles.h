#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class Light;
class Material;

/// While its object is shown the sky flickers, bolts strike, and the audio source on the object thunders.
class LightningParticles final : public Behaviour {
public:
    std::shared_ptr<Material> lightingSkyBoxMaterial;  // to be set before the object is first shown
    float skyBoxExposureSpeed = 4;                     // flashes per second
    std::vector<Ref<SceneObject>> effects;             // the bolts

    /// Swaps the bolt for a random one.
    void UpdateEffects();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    Ref<AudioSource> thunder_;
    Ref<Light> directionalLight;
    Ref<SceneObject> enabledEffect;
    float defaultExposure = 1;
    float t = 0;  // through the flash, from 0 to 1
    bool effectsEnabled = false;
};

}  // namespace pellion
