#pragma once

#include "engine/scene/behaviour.h"

// Each of these plays the bike's speed on the audio source of its own object.
namespace pellion {

class AudioSource;
class VehicleController;

/// The pitch climbs from 1 to 2 through each gear's range of speeds; the top gear goes on from the one before.
class BikeEngineSoundScript final : public Behaviour {
public:
    Ref<VehicleController> m_Controller;

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<AudioSource> source_;
    int band_ = 0;  // the gear whose range was last heard
};

/// Swells and rises with the speed.
class WindSound final : public Behaviour {
public:
    Ref<VehicleController> vehicle;
    float galeSpeed = 300;  // km/h at which it is at full volume

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<AudioSource> source_;
};

}  // namespace pellion
