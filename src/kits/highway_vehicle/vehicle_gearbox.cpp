/*
 * Picks a gear from the road speed and tells how much of the engine's pull gets through. buildFor
 * has to run first, since looking up a forward gear in an empty table throws. Both timers run down
 * in advance alone, so without those calls a change never ends.
 */
#include "kits/highway_vehicle/vehicle_gearbox.h"

#include "engine/base/math.h"

namespace pellion {
namespace {

constexpr float downshiftMargin = 6;  // km/h below a gear's range, so that the box does not hunt
constexpr float pullWhileChanging = 0.25f;

}  // namespace

void VehicleGearbox::buildFor(float topSpeed)
{
    targetSpeeds_.clear();
    for (const float ratio : ratios)
        targetSpeeds_.push_back(ratio * topSpeed);
}

void VehicleGearbox::advance(float speed, float seconds)
{
    changeLeft_ -= seconds;
    holdLeft_ -= seconds;
    if (holdLeft_ > 0)
        return;

    // Reverse is tested first because it has no entry in the table. At a top speed of 220, gear 0
    // runs out at 66 km/h, while gear 1 falls back only below 60.
    if (gear_ == reverse || speed >= targetSpeeds_.at(gear_))
        changeTo(gear_ + 1);
    else if (gear_ > 0 && speed < lowestSpeedOf(gear_) - downshiftMargin)
        changeTo(gear_ - 1);
}

void VehicleGearbox::shiftUp()
{
    if (changeTo(gear_ + 1))
        holdLeft_ = manualHoldTime;
}

void VehicleGearbox::shiftDown()
{
    if (changeTo(gear_ - 1))
        holdLeft_ = manualHoldTime;
}

float VehicleGearbox::pullAt(float speed) const
{
    const bool isTopGear = gear_ == gearCount() - 1;
    // A lower gear that has run out pulls nothing until the box moves up.
    if (gear_ == reverse || (!isTopGear && speed >= targetSpeeds_.at(gear_)))
        return 0;
    if (isChanging())
        return pullWhileChanging;
    // Too tall a gear lugs.
    return gear_ == 0 ? 1 : clamp01(speed / lowestSpeedOf(gear_));
}

bool VehicleGearbox::changeTo(int gear)
{
    if (isChanging() || gear < reverse || gear >= gearCount())
        return false;
    gear_ = gear;
    changeLeft_ = changeTime;
    return true;
}

float VehicleGearbox::lowestSpeedOf(int gear) const
{
    return targetSpeeds_.at(gear - 1);
}

}  // namespace pellion
