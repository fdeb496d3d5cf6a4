#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class CarControllerPlayer;
class ParticleEmitter;

/// The nitro's roar and flames. On the opponent's bike it does nothing.
class EnableBikeNitroDragRace final : public Behaviour {
public:
    std::vector<Ref<ParticleEmitter>> nitroParticles;  // each on a hidden object
    Ref<AudioSource> nitroSource;                      // optional

    Ref<CarControllerPlayer> m_playerController;
    bool nitroOn = false;

    // Unused.
    float NitroMaxTime = 0;
    float NitroCurrentTime = 0;
    bool started = false;

    bool NitroOn() const { return nitroOn; }
    void GetPlayer(CarControllerPlayer& player);
    void EnableNos(bool enable);
    void EndNitro();

private:
    void onEnable() override;
    void onUpdate() override;

    void showFlames(bool shown);
};

}  // namespace pellion
