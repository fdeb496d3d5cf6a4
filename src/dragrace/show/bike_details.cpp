/*
 * Small visual behaviours for a racing bike: spinning its wheels, moving the rider's foot, and
 * setting its lights for the podium.
 */
#include "dragrace/show/bike_details.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/tween/transform_tweens.h"

namespace pellion {

void WheelRotator::onStart()
{
    // The player's controller is looked for first, and `carAI` is filled only when there is none.
    // `onUpdate` relies on one of the two being found.
    car = object().get<CarControllerPlayer>();
    if (!car)
        carAI = object().get<CarControllerAI>();
}

void WheelRotator::onUpdate()
{
    constexpr float turnPerSpeed = 0.3f;  // degrees a frame for each km/h
    const DragRaceController& race = *DragRaceController::instance;
    if (!race.raceStarted || race.isHeld())
        return;
    const float speed = car ? car->GetCurrentSpeed() : carAI->GetCurrentSpeed();
    for (const auto& wheel : wheels)
        wheel->rotate({speed * turnPerSpeed, 0, 0});
}

void PlayRightFootAnim::onUpdate()
{
    // A new one-second move starts each frame, so the last must be killed or they would pile up
    // and pull the foot towards different goals.
    if (move_)
        move_->kill();
    const Vec3 goal = isRiding ? rightFootTargetTransform->localPosition() : defaultPosition;
    move_ = tweenLocalPosition(*rightFootTransform, goal, 1);
}

void UpdateFakeFlaresOnRaceEnd::UpdateFlares()
{
    if (brakeLight)
        brakeLight->hide();
    if (headLight && headLightTarget) {
        headLight->setPosition(headLightTarget->position());
        headLight->setRotation(headLightTarget->rotation());
    }
}

}  // namespace pellion
