#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;

/// The rush of air as the player's bike passes a car: louder and higher the faster the two close.
class PassBySound final : public Behaviour {
public:
    Ref<AudioSource> source;
    float leadTime = 0.22f;   // seconds from the clip's start to its loudest moment
    float slowestHeard = 12;  // m/s of closing speed
    float loudestFrom = 60;   // m/s

private:
    void onUpdate() override;

    bool hasPlayed_ = false;
};

}  // namespace pellion
