#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Lets the siren and the police radio be heard only while the siren toggle is on. Every ride starts without them.
class ToggleCopSounds final : public Behaviour {
public:
    void EnableSounds(bool isOn);

private:
    void onEnable() override;
    void onStart() override;
    void takeSources(const SceneObject& bike);

    Ref<AudioSource> siren_;
    Ref<AudioSource> radio_;
};

/// Puts a call on the police radio at intervals, counted anew after every pause.
class PoliceRadioScript final : public Behaviour {
public:
    void PlayRandomRadioSound();

private:
    void onEnable() override;
    void onStart() override;
    void setSilent(bool silent);
};

}  // namespace pellion
