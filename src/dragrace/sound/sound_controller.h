#pragma once

#include "engine/audio/audio_source.h"

namespace pellion {

/// A racing bike's simple sounds: the gear lever, and an engine with one note for each gear.
class SoundController final : public Component {
public:
    Ref<AudioSource> gearSound;
    Ref<AudioSource> engineSound;
    Ref<AudioSource> nitroSound;
    Ref<AudioSource> slippageSound;
    Ref<AudioSource> brakingSound;

    void GearPlay() { gearSound->play(); }
    void NitroPlay() { nitroSound->play(); }
    void NitroStop() { nitroSound->stop(); }
    void FlipStop() { slippageSound->stop(); }

    /// A gear outside 1 to 6 leaves the pitch as it is.
    void ChangeEnginePitch(int gear)
    {
        constexpr float pitchByGear[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1};
        if (gear >= 1 && gear <= std::ssize(pitchByGear))
            engineSound->pitch = pitchByGear[gear - 1];
    }

    // Cues that have no sound of their own.
    void StartEnginePlay() {}
    void StopEnginePlay() {}
    void SlippagePlay() {}
    void SlippageStop() {}
    void BrakingPlay() {}
    void BrakingStop() {}
};

}  // namespace pellion
