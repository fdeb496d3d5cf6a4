/*
 * Runs the frame that both bikes share and leaves the race itself to the derived class. While the
 * controller holds the race nothing here moves; otherwise the engine sound and the tachometer are
 * updated before waitForStart or race. The derived class calls move, applyDrag and accelerate,
 * which all work on currentSpeed. The parts must have been found before the first update.
 */
#include "dragrace/racers/racer.h"

#include "dragrace/dials/dials.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_info.h"
#include "dragrace/racers/car_physics.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/sound/sound_controller.h"
#include "engine/physics/collider.h"

namespace pellion {
namespace {

constexpr float rollingDrag = 0.025f;  // km/h a frame
constexpr float levellingMargin = 5;   // km/h below the gear's top speed at which the nose comes down

/// Km/h a frame, above the gear's top speed.
float limiterDrag(int gear)
{
    // Lower gears brake harder: about 0.61 km/h in first gear and 0.12 in fifth.
    return 0.035f * (21 - 3.5f * static_cast<float>(gear));
}

}  // namespace

void Racer::findPartsAndStartEngine()
{
    car = object().get<CarInfo>();
    tachometer = object().get<Tachometer>();
    speedometer = object().get<Speedometer>();
    nitrometer = object().get<Nitrometer>();
    gearbox = object().get<Gearbox>();
    carPhysics = object().get<CarPhysics>();
    soundController = object().getInChildren<SoundController>();
    soundController->StartEnginePlay();
}

void Racer::onUpdate()
{
    const DragRaceController& controller = *DragRaceController::instance;
    if (controller.isHeld())
        return;
    soundController->ChangeEnginePitch(gearbox->currentTransfer);
    tachometer->CalculateTacho(gearbox->maxTransferSpeed, currentSpeed);
    if (controller.raceStarted)
        race();
    else
        waitForStart();
}

void Racer::move()
{
    object().translate(worldForward * currentSpeed * Time::delta() * DragRaceController::instance->speedMultiplier);
}

void Racer::applyDrag()
{
    // Drag can take a slow bike just below zero; the next call brings it back to standstill.
    if (currentSpeed <= 0)
        currentSpeed = 0;
    else if (currentSpeed > gearbox->maxTransferSpeed)
        currentSpeed -= limiterDrag(gearbox->currentTransfer);
    else
        currentSpeed -= rollingDrag;
}

void Racer::accelerate()
{
    // Above the gear's top speed nitro adds no power, so the player must change up to profit from
    // it.
    const bool isBoosted = isNitro && currentSpeed < gearbox->maxTransferSpeed;
    // The test comes before the pull, so the last step may carry the speed slightly past MaxSpeed.
    if (currentSpeed < car->MaxSpeed)
        currentSpeed += car->pull(gearbox->currentTransfer, isBoosted);

    if (isBoosted)
        carPhysics->RotateNitro();
    else if (!isNitro && currentSpeed < gearbox->maxTransferSpeed - levellingMargin)
        carPhysics->RotateDriving();
    else if (!isNitro)
        carPhysics->Rotate(0);
}

void Racer::onTriggerEnter(Collider& other)
{
    if (other.object().tag != finishTag)
        return;
    // Set before finish, so that the derived class's handler and its listeners already see the
    // bike as finished.
    isFinished = true;
    soundController->StopEnginePlay();
    finish();
}

}  // namespace pellion
