#pragma once

#include "engine/scene/component.h"

#include <string>

namespace pellion {

/// What a bike can do on the drag strip.
class CarInfo final : public Component {
public:
    std::string Name;
    float MaxSpeed = 0;  // km/h
    float Acceleration = 0;
    float GearSpeedRetention = 0;  // divides the pull once for each gear; above 0
    float Power = 0;
    float NitroPower = 0;  // multiplies the power
    float Mass = 0;        // above 0
    /// Degrees short of the red line. At 25.6 an opponent shifts at the gear's top speed; at 35 it waits for the
    /// player.
    float gearShiftOffsetForAI = 35;

    // The race reads none of these.
    float aiMoveSpeed = 2;
    float tachoAngleMultiplier = 100;
    float Braking = 0;

    /// The km/h gained in one frame, before drag.
    float pull(int gear, bool withNitro) const
    {
        const float power = Power / Mass * 10 * (withNitro ? NitroPower : 1);
        return (power + Acceleration / 200) / (GearSpeedRetention * static_cast<float>(gear));
    }
};

}  // namespace pellion
