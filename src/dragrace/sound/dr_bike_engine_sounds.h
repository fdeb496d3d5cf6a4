#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class CarControllerPlayer;
class Gearbox;

/// An engine of three loops, the alternative to `DRBikeEngineAudio`: pitched by the player's speed, and hushed for a
/// while at each shift.
class DRBikeEngineSounds final : public Behaviour {
public:
    struct EngineSettings {
        float idleRpm = 500;
        float shiftUpRpm = 4000;
    };

    struct EngineSources {
        Ref<AudioSource> idle;
        Ref<AudioSource> low;
        Ref<AudioSource> high;
    };

    EngineSettings bikeSetting;
    EngineSources bikeSounds;
    float speedMultiplier = 10;  // rpm for each km/h
    float minMultiplierVal = 5;  // the same during a shift
    float pitchLerpSpeed = 10;   // share of the way back in each step; from 1 it returns at once
    float speedLimit = 300;      // km/h
    float soundUpdateDelay = 1;  // seconds of hush

    Ref<CarControllerPlayer> m_PlayerController;
    Ref<Gearbox> m_gearBox;
    float defaultMultiplierValue = 0;
    float accel = 0;
    float Pitch = 0;
    float PitchDelay = 0;  // of the step before
    float speedVal = 0;
    float shiftTime = 0;
    float motorRPM = 0;  // unused
    int currentGear = 0;
    bool updateSounds = true;

    void GetPlayer(CarControllerPlayer& player);
    void CanUpdateSounds() { updateSounds = true; }

private:
    void onCreate() override;
    void onStart() override { defaultMultiplierValue = speedMultiplier; }
    void onFixedUpdate() override;

    void hush();
    void mix();
};

}  // namespace pellion
