#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class CarControllerPlayer;

/// The finish in slow motion, at whose end the race is complete.
class RaceEndCamera final : public Behaviour {
public:
    static inline Event<> RaceCompleteEvent;

    Ref<SceneObject> endCamTransform;        // hidden, with a `LookAt`
    float delayBeforeTimeScaleReset = 0.5f;  // scaled seconds of slow motion
    float delayBeforeDisablingActors = 2;    // seconds from its end until the bikes stop
    Ref<AudioSource> raceFinishSound;        // unused: the sound manager plays the fanfare

    Ref<SceneObject> targetToLookAt;

    void GetPlayer(CarControllerPlayer& player);
    /// Only the first call counts.
    void PlayerReachedFinishLine();

private:
    void onEnable() override;

    void ResetTimeScale();
    void DisableActors();

    bool hasFinished_ = false;
};

}  // namespace pellion
