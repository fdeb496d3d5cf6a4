/*
 * Turns the vehicle's speed into pitch and volume afresh in each frame; without a vehicle the
 * engine sound is left as it was, while the wind falls silent.
 */
#include "bike/cockpit/riding_sounds.h"

#include "engine/audio/audio_source.h"
#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {

void BikeEngineSoundScript::onCreate()
{
    source_ = object().get<AudioSource>();
}

void BikeEngineSoundScript::onUpdate()
{
    if (!m_Controller)
        return;

    const std::vector<float>& gearRatio = m_Controller->gearbox.targetSpeeds();
    const float speed = m_Controller->speed();
    // With targets 40, 80 and 120, a speed of 60 picks gear 1 and a pitch of 1.5. The last gear is
    // not searched, so at 100 the band stays 1 and the pitch reaches 2.5.
    for (int gear = 0; gear + 1 < std::ssize(gearRatio); ++gear) {
        if (gearRatio[gear] > speed) {
            band_ = gear;
            break;
        }
    }

    const float gearMinValue = band_ == 0 ? 0 : gearRatio.at(band_ - 1);
    const float gearMaxValue = gearRatio.at(band_);
    source_->pitch = (speed - gearMinValue) / (gearMaxValue - gearMinValue) + 1;
    source_->mute = !m_Controller->engineRunning;
}

void WindSound::onCreate()
{
    source_ = object().get<AudioSource>();
}

void WindSound::onUpdate()
{
    // At half of galeSpeed the volume is 0.25 and the pitch 1.
    const float strength = vehicle ? vehicle->speed() / galeSpeed : 0;
    source_->volume = clamp01(strength * strength);
    source_->pitch = 0.7f + 0.6f * strength;
}

}  // namespace pellion
