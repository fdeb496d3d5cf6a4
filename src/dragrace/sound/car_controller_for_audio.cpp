/*
 * Simulates a gearbox for the sound alone, from the player's real speed. Each fixed step of the
 * race scales that speed, derives the revs from the place within the current gear's band, and then
 * considers a change up. A new gear therefore reaches the revs on the next step.
 */
#include "dragrace/sound/car_controller_for_audio.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"

namespace pellion {

void CarControllerForAudio::onEnable()
{
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
    whileEnabled(DragRaceController::ShiftPressedEvent, [this] { ChangeGears(); });
}

void CarControllerForAudio::GetPlayer(CarControllerPlayer& player)
{
    m_carControllerPlayer = player;
}

void CarControllerForAudio::onFixedUpdate()
{
    // The throttle is always full here, so `AccelInput` stays at 1 and `BrakeInput` at 0 during
    // the race.
    if (m_carControllerPlayer && DragRaceController::instance->raceStarted)
        Move(0, 1, 0, 0);
}

void CarControllerForAudio::Move(float /*steering*/, float accel, float footbrake, float /*handbrake*/)
{
    AccelInput = clamp01(accel);
    BrakeInput = -clamp(footbrake, -1, 0);
    CapSpeed();
    CalculateRevs();
    GearChanging();
}

void CarControllerForAudio::CapSpeed()
{
    const float playerSpeed = m_carControllerPlayer->GetCurrentSpeed();
    speed = playerSpeed / speedDividerValue * unitFactor();
    if (speed > m_Topspeed)
        speed = m_Topspeed / unitFactor() * clamp01(playerSpeed);
}

void CarControllerForAudio::CalculateGearFactor()
{
    // With five gears, gear 1 covers shares 0.2 to 0.4, so a share of 0.3 aims at 0.5. The factor
    // eases towards its target, so it slides down after a change instead of jumping.
    const float target = inverseLerp(bandStart(m_GearNum), bandStart(m_GearNum + 1), shareOfTopSpeed());
    m_GearFactor = lerp(m_GearFactor, target, Time::delta() * 5);
}

void CarControllerForAudio::CalculateRevs()
{
    CalculateGearFactor();
    const float start = bandStart(m_GearNum);
    const float top = start + m_RevRangeBoundary * (1 - start);
    // The floor of the revs rises with the gear: at a boundary of 1, gear 2 starts at 0.4 and runs
    // from 0.64 to 1.
    const float bottom = m_RevRangeBoundary * (1 - (1 - start) * (1 - start));
    Revs = revsDebug = lerpUnclamped(bottom, top, m_GearFactor);
}

void CarControllerForAudio::GearChanging()
{
    const bool isPastBand = shareOfTopSpeed() > bandStart(m_GearNum + 1);
    // Passing the band isn't enough: the player must be shifting too. Nothing here changes down,
    // and the last gear is `NoOfGears - 1`.
    if (isPastBand && m_carControllerPlayer->gearbox->GetCurrentShiftStatus() && m_GearNum < NoOfGears - 1)
        ++m_GearNum;
}

}  // namespace pellion
