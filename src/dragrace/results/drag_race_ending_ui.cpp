/*
 * Times both racers' sprints on a clock of its own, settles the winner by whichever finish is
 * handled first, and then runs the results sequence. The spawn events supply the two racers, and
 * the clock stands still until both are known and the race has started. The player's finish starts
 * a routine that fills and reveals the panels in turn and ends at the score display. The
 * opponent's result is taken either at its own finish or by that routine, whichever comes first.
 */
#include "dragrace/results/drag_race_ending_ui.h"

#include "core/global_game_manager.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/results/dr_score_display.h"
#include "dragrace/results/stats_ui.h"
#include "engine/tween/designer_tween.h"

namespace pellion {

void DragRaceEndingUI::RaceEndStats::UpdateTimeToSixty(float time)
{
    // `timeSprints` calls this on each frame above the mark, so without the flag the stored time
    // would keep growing.
    if (!std::exchange(timeToSixtyUpdated, true))
        timeToSixty = time;
}

void DragRaceEndingUI::RaceEndStats::UpdateTimeToHundred(float time)
{
    if (!std::exchange(timeToHundredUpdated, true))
        timeToHundred = time;
}

void DragRaceEndingUI::onCreate()
{
    if (!instance)
        instance = this;
}

void DragRaceEndingUI::onEnable()
{
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
    whileEnabled(CarControllerAI::DragRaceOpponentSpawnedEvent, [this](CarControllerAI& bike) { GetOpponent(bike); });
    whileEnabled(CarControllerPlayer::FinishLineTriggeredEvent, [this] { UpdatePlayerFinishEvents(); });
    whileEnabled(CarControllerAI::FinishLineTriggeredEvent, [this] { UpdateOpponentFinishEvents(); });
}

void DragRaceEndingUI::GetPlayer(CarControllerPlayer& player)
{
    m_playerController = player;
}

void DragRaceEndingUI::GetOpponent(CarControllerAI& opponent)
{
    m_opponentController = opponent;
}

void DragRaceEndingUI::onUpdate()
{
    if (!m_playerController || !m_opponentController || !DragRaceController::instance->raceStarted)
        return;
    timer += Time::delta();
    // Until the player's first step of the race, its speed is still what the revving left.
    if (m_playerController->speedResettedCount > 0)
        timeSprints(playerStats, m_playerController->GetCurrentSpeed());
    timeSprints(opponentStats, m_opponentController->GetCurrentSpeed());
}

void DragRaceEndingUI::timeSprints(RaceEndStats& stats, float speed) const
{
    // The test is strict, and a racer that never passes a mark keeps 0 as its time. A jump from 58
    // to 101 in one frame gives both marks the same time.
    if (speed > 60)
        stats.UpdateTimeToSixty(timer);
    if (speed > 100)
        stats.UpdateTimeToHundred(timer);
}

void DragRaceEndingUI::UpdatePlayerFinishEvents()
{
    // This runs on a repeated contact too, but gives the same answer, as `opponentWon` was itself
    // set from `playerWon`.
    playerWon = !opponentWon;
    if (!std::exchange(scoreDisplayed, true))
        start(PlayerFinishedRoutine());
}

void DragRaceEndingUI::UpdateOpponentFinishEvents()
{
    if (std::exchange(opponentFinished, true))
        return;
    opponentWon = !playerWon;

    const RiderDetails rider = globalProgress().GetOpponentDetails().value_or(RiderDetails());
    // When the routine makes this call, the opponent may still be riding, and these are then its
    // speed and time at that moment.
    opponentStats.UpdateFinishSpeed(m_opponentController->GetCurrentSpeed());
    opponentStats.SetTotalTimeToFinish(DragRaceController::instance->GetTime());
    opponentStats.SetPlayerName(rider.name);
    opponentStats.SetBikeName(rider.bikeName);
    opponentUI->SetUI(opponentStats, opponentWon ? winSprite : loseSprite);
}

Routine DragRaceEndingUI::PlayerFinishedRoutine()
{
    playerStats.UpdateFinishSpeed(m_playerController->GetCurrentSpeed());
    playerStats.SetTotalTimeToFinish(timer);
    playerStats.SetBikeName(game().GetCurrentBike().bikeName);
    // The panel must be filled before it is shown, because `StatsUI` starts typing as soon as it
    // is enabled.
    playerUI->SetUI(playerStats, playerWon ? winSprite : loseSprite);
    co_await seconds(playerStatsWaitTime);

    playerUI->object().show();
    co_await seconds(opponentStatsWaitTime);

    // This does nothing if the opponent has already finished. Otherwise it gives the panel its
    // figures before the next line shows it.
    UpdateOpponentFinishEvents();
    opponentUI->object().show();
    co_await seconds(timeBeforeOppoentUIAnimation);

    opponentUI->object().get<DesignerTween>()->play();
    co_await seconds(waitBeforeScoreDisplay);

    scoreDisplay->DisplayScores();
}

}  // namespace pellion
