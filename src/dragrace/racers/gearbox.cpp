/*
 * Keeps the current gear between first and top and derives its top speed from the race controller.
 * Each change recalculates that speed before the text is refreshed. SetIsPlayer must come before
 * the start if the first gear's ideal-shift event is to go out.
 */
#include "dragrace/racers/gearbox.h"

#include "dragrace/flow/drag_race_controller.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/text.h"

namespace pellion {

void Gearbox::onStart()
{
    if (transferText)
        transferTextAnimation = DesignerTween::withId(transferText->object(), "1");
    CalculateTransferValues();
}

void Gearbox::NextTransfer()
{
    isShifting = true;
    // In top gear the number stays put, but the shifting flag and the text still run through a
    // change.
    currentTransfer = std::min(currentTransfer + 1, MAX_TRANSFER);
    CalculateTransferValues();
    UpdateTransferText();
    callAfter("endShift", DragRaceController::instance->gearShiftingDelay, [this] { isShifting = false; });
}

void Gearbox::PreviousTransfer()
{
    currentTransfer = std::max(currentTransfer - 1, 1);
    CalculateTransferValues();
    UpdateTransferText();
}

float Gearbox::NextTransferSpeed() const
{
    return DragRaceController::instance->topSpeedOf(currentTransfer + 1);
}

void Gearbox::UpdateTransferText()
{
    if (!transferText)
        return;
    if (transferTextAnimation)
        transferTextAnimation->restart();
    // The gear is read when the delay ends, so two quick changes show the latest one.
    callAfter("showGear", 0.1f, [this] { transferText->text = toText(currentTransfer); });
}

void Gearbox::CalculateTransferValues()
{
    maxTransferSpeed = DragRaceController::instance->topSpeedOf(currentTransfer);
    if (isPlayer && currentTransfer < MAX_TRANSFER) {
        const float next = NextTransferSpeed();
        // With top speeds of 80 and 120 km/h, the first value is 6 * 80 / 120 = 4.
        IdealGearToTranferEvent.raise(6 * maxTransferSpeed / next, next, maxTransferSpeed);
    }
}

}  // namespace pellion
