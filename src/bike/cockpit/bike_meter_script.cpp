/*
 * Reads speed and gear each frame from the vehicle above it and shows each as text or as a turning
 * needle, by its own setting. A display that is not assigned is skipped.
 */
#include "bike/cockpit/bike_meter_script.h"

#include "engine/base/number_text.h"
#include "engine/render/text_renderer.h"
#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {
namespace {

constexpr float degreesPerGear = -20;

}  // namespace

void BikeMeterScript::onCreate()
{
    playerController_ = object().getInParents<VehicleController>();

    const BikeMeterDetails& meter = meterDetails;
    // The chosen displays are switched on and the others are left alone, so those have to be
    // hidden in the rig already.
    if (meter.bikeSpeedType == BikeSpeedType::DIGITAL && meter.speedText)
        meter.speedText->object().show();
    if (meter.bikeSpeedType == BikeSpeedType::ANALOGUE && meter.speedNeedle)
        meter.speedNeedle->show();
    if (meter.bikeGearType == BikeGearType::DIGITAL && meter.gearText)
        meter.gearText->object().show();
    if (meter.bikeGearType == BikeGearType::ANALOGUE && meter.gearNeedle)
        meter.gearNeedle->show();
}

void BikeMeterScript::onUpdate()
{
    if (!playerController_)
        return;
    showSpeed(playerController_->speed());
    showGear(playerController_->gearbox.currentGear());
}

void BikeMeterScript::showSpeed(float speed) const
{
    const BikeMeterDetails& meter = meterDetails;
    // Half of the vehicle's figure is shown: 180 reads as 90.
    if (meter.bikeSpeedType == BikeSpeedType::DIGITAL && meter.speedText)
        meter.speedText->text = toFixed(speed * 0.5f, 0);
    // The needle turns one degree per unit of the full speed, not the halved one. The limit is the
    // lower bound, so it has to be negative: at -240, a speed of 300 stops the needle at -240.
    if (meter.bikeSpeedType == BikeSpeedType::ANALOGUE && meter.speedNeedle)
        meter.speedNeedle->setLocalEuler({0, 0, clamp(-speed, meter.maxZRotationAngle, 0)});
}

void BikeMeterScript::showGear(int gear) const
{
    const BikeMeterDetails& meter = meterDetails;
    // Gears count from 0, and the rider sees the first as 1.
    if (meter.bikeGearType == BikeGearType::DIGITAL && meter.gearText)
        meter.gearText->text = toText(gear + 1);
    if (meter.bikeGearType == BikeGearType::ANALOGUE && meter.gearNeedle) {
        // Gear 3 stands at -60 degrees, and gear 0 at rest.
        const Quat wanted = fromEuler({0, 0, static_cast<float>(gear) * degreesPerGear});
        const float share = Time::delta() * meter.needRotationSpeed;
        // Covers a share of the remaining angle, so the needle slows as it arrives: a
        // needRotationSpeed of 5 in a frame of 0.02 s gives a tenth.
        meter.gearNeedle->setLocalRotation(slerp(meter.gearNeedle->localRotation(), wanted, share));
    }
}

}  // namespace pellion
