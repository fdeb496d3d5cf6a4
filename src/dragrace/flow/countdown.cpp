/*
 * Steps the count down as the time left passes each whole second, then hides the text and lets
 * both bikes run.
 */
#include "dragrace/flow/countdown.h"

#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/base/number_text.h"
#include "engine/ui/text.h"

namespace pellion {

void Countdown::onUpdate()
{
    time -= Time::delta();
    // With a count of 3 and 4 seconds, the text changes at 3 and 2 seconds left, and the bikes are
    // released at 1.
    if (count == 0 || time > static_cast<float>(count))
        return;

    countdownText->text = toText(--count);
    if (count == 0) {
        countdownText->object().hide();
        letBikesRun(true);
    }
}

void Countdown::letBikesRun(bool run)
{
    carController->setEnabled(run);
    carControllerAI->setEnabled(run);
}

}  // namespace pellion
