#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class MotorbikeController;
class ParticleEmitter;

/// The sounds and sparks of the motorbike on its object.
class MotorbikeEffects final : public Behaviour {
public:
    Ref<AudioSource> engine;
    float idlePitch = 0.8f;
    float topPitch = 1.7f;  // at top speed, without nitro
    float engineVolume = 0.55f;

    Ref<SceneObject> boostEffect;  // shown while nitro burns
    Ref<ParticleEmitter> jumpEffect;
    Ref<AudioSource> jumpSound;
    Ref<ParticleEmitter> landingEffect;

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<MotorbikeController> bike_;
};

}  // namespace pellion
