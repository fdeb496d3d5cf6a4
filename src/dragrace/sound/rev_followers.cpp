#include "dragrace/sound/rev_followers.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/sound/car_controller_for_audio.h"
#include "engine/audio/audio_source.h"

namespace pellion {

void RevvingFollowsNeedle::onUpdate()
{
    constexpr float response = 10;  // per second
    const DragRaceController& race = *DragRaceController::instance;
    AudioSource& engine = *race.engineSource;
    if (race.raceStarted) {
        engine.stop();
        setEnabled(false);
        return;
    }
    const float revs = race.m_PlayerController->GetCurrentSpeed() / race.topSpeedOf(1);
    engine.pitch = lerp(engine.pitch, lerp(1, redLinePitch, revs), Time::delta() * response);
}

void RevsFollowGears::onUpdate()
{
    constexpr float usualShift = 0.9f;  // share of the lower gear's top speed at which a gear is entered
    constexpr float margin = 0.02f;     // of a band: the speed moves on before the model reads it

    CarControllerForAudio& model = *object().get<CarControllerForAudio>();
    const auto player = model.m_carControllerPlayer;
    if (!player || player->GetCurrentSpeed() <= 0)
        return;
    const DragRaceController& race = *DragRaceController::instance;
    const float speed = player->GetCurrentSpeed();
    const int gear = player->gearbox->currentTransfer;

    const float entrySpeed = gear > 1 ? usualShift * race.topSpeedOf(gear - 1) : 0;
    const float throughGear = lerp(margin, 1 - 5 * margin, inverseLerp(entrySpeed, race.topSpeedOf(gear), speed));
    const float share = (static_cast<float>(gear - 1) + throughGear) / static_cast<float>(model.NoOfGears);
    model.speedDividerValue = speed * model.unitFactor() / (share * model.MaxSpeed());
    if (player->gearbox->isShifting)
        model.m_GearFactor = 0;  // the clutch is in; left to ease down, the note would leap up before it fell
}

}  // namespace pellion
