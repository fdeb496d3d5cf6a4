/*
 * Turns speeds and the nitro left into needle angles. The tachometer also scales its speed by a
 * multiplier, which onUpdate() holds low during a shift and then lets recover.
 */
#include "dragrace/dials/dials.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "engine/base/random.h"

namespace pellion {
namespace {

void turnNeedle(Ref<SceneObject> arrow, float angle)
{
    if (arrow)
        arrow->setLocalEuler({0, 0, angle});
}

}  // namespace

void Tachometer::onStart()
{
    // The configured multiplier is saved as the goal of the recovery before the low value replaces
    // it.
    defaultMultiplierVal = maxSpeedMultiplier;
    maxSpeedMultiplier = minMultiplierVal;
    car = object().get<CarControllerPlayer>();
    if (car)
        m_gearBox = object().get<Gearbox>();
}

void Tachometer::onUpdate()
{
    if (!m_gearBox)
        return;
    if (DragRaceController::instance->raceStarted && !multiplierResetted) {
        multiplierResetted = true;
        maxSpeedMultiplier = minMultiplierVal;
    } else if (m_gearBox->GetCurrentShiftStatus()) {
        maxSpeedMultiplier = minMultiplierVal;
    } else if (maxSpeedMultiplier < 1) {
        maxSpeedMultiplier = lerp(maxSpeedMultiplier, defaultMultiplierVal, Time::delta() * multiplierIncreaseSpeed);
    }
}

float Tachometer::GetArrowAngle(float maxTransferSpeed, float currentSpeed) const
{
    // With the multiplier at 0.5, a speed equal to maxTransferSpeed lands halfway, at -1 degrees.
    return lerp(minAngle, maxAngle, inverseLerp(0, maxTransferSpeed, maxSpeedMultiplier * currentSpeed));
}

void Tachometer::ShowArrowAngle(float maxTransferSpeed, float currentSpeed)
{
    float angle = GetArrowAngle(maxTransferSpeed, currentSpeed);
    // The needle rates the shift, so its tremble is part of the rules.
    if (currentSpeed >= maxTransferSpeed)
        angle -= gameRandom().range(-1.0f, 2.0f);
    turnNeedle(arrow, angle);
}

void Speedometer::ShowArrowAngle(float currentSpeed)
{
    turnNeedle(arrow, lerp(minAngle, maxAngle, currentSpeed / MAX_SPEED));
}

void Nitrometer::ShowArrowAngle()
{
    // The ends are swapped because a full tank is at minAngle: 2 of 4 seconds left gives -2.25
    // degrees.
    turnNeedle(arrow, lerp(maxAngle, minAngle, inverseLerp(0, FullNitro, CurrentNitro)));
}

}  // namespace pellion
