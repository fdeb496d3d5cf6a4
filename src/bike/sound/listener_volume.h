#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Fades all sound out when the player dies.
class FadeListenerVolumeToZero final : public Behaviour {
public:
    float fadeTime = 2;  // a rate, per real second: higher fades sooner

    void ResetVolume();

private:
    void onEnable() override;
    Routine FadeRoutine();
};

class SetListenerVolumeWhenShown final : public Behaviour {
public:
    float volumeToSet = 1;

private:
    void onEnable() override;
};

/// Silences the ride while it is shown, and keeps the gameplay handler from raising the volume again.
class MuteAndPauseWhileShown final : public Behaviour {
    void onEnable() override { setMuted(true); }
    void onDisable() override { setMuted(false); }
    static void setMuted(bool muted);
};

}  // namespace pellion
