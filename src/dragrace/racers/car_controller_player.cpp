/*
 * Turns the player's input into gear changes, nitro and revving, and keeps the dials in step with
 * the speed. Before the start the throttle moves currentSpeed without moving the bike; in the race
 * the shared steps of Racer take over. Nitro may be switched on by event or by call, and burnNitro
 * switches it off when the tank is spent.
 */
#include "dragrace/racers/car_controller_player.h"

#include "dragrace/dials/dials.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_physics.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/show/enable_bike_nitro_drag_race.h"
#include "dragrace/sound/sound_controller.h"
#include "engine/input/input.h"

namespace pellion {
namespace {

constexpr float revvingRate = 30;  // km/h a second, up and down

}  // namespace

void CarControllerPlayer::onCreate()
{
    findPartsAndStartEngine();
    bikeNos = object().getInChildren<EnableBikeNitroDragRace>();
}

void CarControllerPlayer::onEnable()
{
    whileEnabled(DragRaceController::NosButtonPressedEvent, [this](bool isOn) { UpdateNos(isOn); });
}

void CarControllerPlayer::onStart()
{
    DragRacePlayerSpawnedEvent.raise(*this);
}

void CarControllerPlayer::NextGear()
{
    if (isFinished)
        return;
    soundController->GearPlay();
    // The sound plays at once but the gear follows after the delay. The finish is tested at the
    // press, not when the change falls due.
    callAfter("changeUp", DragRaceController::instance->gearShiftingDelay, [this] { gearbox->NextTransfer(); });
}

void CarControllerPlayer::PreviousGear()
{
    if (isFinished)
        return;
    soundController->GearPlay();
    gearbox->PreviousTransfer();
}

void CarControllerPlayer::EnableNitro()
{
    if (!isFinished)
        isNitro = true;
}

void CarControllerPlayer::waitForStart()
{
    const float rate = DragRaceController::instance->IsThrottlePressed() ? revvingRate : -revvingRate;
    // Revving stays between standstill and second gear's top speed while the bike is in first. One
    // second of throttle adds 30 km/h.
    currentSpeed = clamp(currentSpeed + rate * Time::delta(), 0, gearbox->NextTransferSpeed());
    showSpeed();
}

void CarControllerPlayer::race()
{
    // Revving used the same speed that carries the bike, so it is cleared once, on the first race
    // frame, for a standing start.
    if (speedResettedCount == 0) {
        speedResettedCount = 1;
        currentSpeed = 0;
    }
    move();
    showSpeed();
    applyDrag();
    // Must come before accelerate, which reads isNitro: a tank found spent then gives no boost in
    // that same frame.
    burnNitro();
    accelerate();

    if (input::keyPressed("Down"))
        PreviousGear();
}

void CarControllerPlayer::finish()
{
    carPhysics->RotateBraking();
    FinishLineTriggeredEvent.raise();
}

void CarControllerPlayer::showSpeed()
{
    tachometer->ShowArrowAngle(gearbox->maxTransferSpeed, currentSpeed);
    speedometer->ShowArrowAngle(currentSpeed);
}

void CarControllerPlayer::burnNitro()
{
    if (isNitro && !nitrometer->isSpent()) {
        nitrometer->CalculateNitro();
    } else {
        isNitro = false;
        // Runs in each race frame without nitro, not just when it ends, so EndNitro has to bear
        // repeated calls.
        bikeNos->EndNitro();
    }
    nitrometer->ShowArrowAngle();
}

}  // namespace pellion
