/*
 * Follows the `Countdown` on the same object and turns its changes of digit into lamps and beeps,
 * until the race's start event switches to green.
 */
#include "dragrace/show/start_lights.h"

#include "core/sound/sound_manager.h"
#include "dragrace/flow/countdown.h"
#include "dragrace/flow/drag_race_controller.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace pellion {

void StartLights::onEnable()
{
    whileEnabled(DragRaceController::RaceStartedEvent, [this] { go(); });
}

void StartLights::onLateUpdate()
{
    const Countdown& countdown = *object().get<Countdown>();
    // This acts only on the frame when the digit changes; otherwise the beep would sound on each
    // frame.
    if (std::exchange(shownDigit_, countdown.count) == countdown.count)
        return;
    if (shownDigit_ == 0) {
        lastCall->show();
        return;
    }
    // With three lamps, digit 3 lights index 0 and digit 1 lights index 2. The digit must not
    // exceed the number of lamps.
    amberLights.at(amberLights.size() - shownDigit_)->show();
    tweenScale(countdown.countdownText->object(), Vec3(1), 0.25f).from(Vec3(1.4f));
    if (const auto sound = SoundManager::Instance())
        sound->PlayCountDown();
}

void StartLights::go()
{
    for (const auto& light : amberLights)
        light->hide();
    greenLight->show();
    lastCall->hide();
}

}  // namespace pellion
