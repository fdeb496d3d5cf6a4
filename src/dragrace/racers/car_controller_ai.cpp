/*
 * Drives the opponent in the race: it moves, loses speed to drag, gains it from the engine and
 * then picks a gear for the new speed. Crossing the line is reported to the game controller before
 * the event goes out.
 */
#include "dragrace/racers/car_controller_ai.h"

#include "dragrace/dials/dials.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/flow/game_controller.h"
#include "dragrace/racers/car_info.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/sound/sound_controller.h"
#include "engine/base/random.h"

#include <algorithm>

namespace pellion {

void CarControllerAI::onStart()
{
    // The event goes out before the bike's parts are looked up, so a listener cannot count on them
    // yet.
    DragRaceOpponentSpawnedEvent.raise(*this);
    findPartsAndStartEngine();
}

void CarControllerAI::ChangeGear()
{
    gearbox->NextTransfer();
}

void CarControllerAI::CheckNextGear()
{
    const float needle = tachometer->GetArrowAngle(gearbox->maxTransferSpeed, currentSpeed);
    const float shiftMark = std::abs(tachometer->GetMaxAngle() + car->gearShiftOffsetForAI);
    const int playerGear = DragRaceController::instance->GetPlayerCurrentGear();
    if (needle <= shiftMark) {
        // The bike's own shift mark comes before any comparison with the player.
        ChangeGear();
        ownGear_ = gearbox->currentTransfer;
    } else if (gearbox->currentTransfer < playerGear) {
        // One gear a frame, without touching ownGear_. With an own gear of 2 and the player in 4,
        // the bike climbs to 4; when the player drops to 3, it follows to 3.
        ChangeGear();
    } else if (gearbox->currentTransfer > std::max(playerGear, ownGear_)) {
        // Otherwise a player who changed up early and back down would leave it crawling in a tall gear.
        gearbox->PreviousTransfer();
    }
}

void CarControllerAI::RandomNitroChance()
{
    if (randomNitroChance < gameRandom().range(0, 100)) {
        isNitro = true;
        soundController->NitroPlay();
    }
}

void CarControllerAI::race()
{
    move();
    applyDrag();
    accelerate();
    CheckNextGear();
}

void CarControllerAI::finish()
{
    gameController->HasOpponentFinished = true;
    FinishLineTriggeredEvent.raise();
}

}  // namespace pellion
