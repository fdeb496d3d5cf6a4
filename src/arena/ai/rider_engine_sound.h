#pragma once

#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Lets an AI rider be heard as loudly as it rides: a wreck is silent, and so is frozen play.
class RiderEngineSound final : public Behaviour {
public:
    Ref<AudioSource> engine;
    Ref<NavigationAgent> agent;
    float fullVolumeSpeed = 25;  // m/s

private:
    void onUpdate() override
    {
        engine->volume = clamp01(glm::length(agent->velocity()) * Time::scale() / fullVolumeSpeed);
    }
};

}  // namespace pellion
