#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class TextRenderer;
class VehicleController;

enum class BikeSpeedType { ANALOGUE, DIGITAL, NONE };
enum class BikeGearType { ANALOGUE, DIGITAL, NONE };

struct BikeMeterDetails {
    BikeSpeedType bikeSpeedType = BikeSpeedType::NONE;
    BikeGearType bikeGearType = BikeGearType::NONE;
    Ref<SceneObject> speedNeedle;  // turned about their local z
    Ref<SceneObject> gearNeedle;
    Ref<TextRenderer> speedText;
    Ref<TextRenderer> gearText;
    float needRotationSpeed = 5;     // easing of the gear needle, per second
    float maxZRotationAngle = -280;  // degrees; the speed needle turns one for each km/h
};

/// Works the dashboard of the vehicle above it.
class BikeMeterScript final : public Behaviour {
public:
    BikeMeterDetails meterDetails;

private:
    void onCreate() override;
    void onUpdate() override;
    void showSpeed(float speed) const;
    void showGear(int gear) const;

    Ref<VehicleController> playerController_;
};

}  // namespace pellion
