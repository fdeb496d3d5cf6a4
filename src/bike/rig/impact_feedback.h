#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class ParticleEmitter;

/// On the bike's body: lets the player hear, see and feel each knock, whatever the rules make of it.
class ImpactFeedback final : public Behaviour, public ContactListener {
public:
    Ref<AudioSource> source;
    AudioClip scrapeSound;
    AudioClip crashSound;
    Ref<ParticleEmitter> sparks;
    float crashSpeed = 12;  // m/s into the obstacle from which a knock is a crash

private:
    void onCollision(const Contact& contact) override;
};

}  // namespace pellion
