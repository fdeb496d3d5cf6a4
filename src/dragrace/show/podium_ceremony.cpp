/*
 * Places both racers and their panels by the race's outcome as soon as the object is enabled. It
 * reads the win flags just once, so both must be settled beforehand, and both racers and the two
 * singletons must exist.
 */
#include "dragrace/show/podium_ceremony.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/results/stats_ui.h"
#include "dragrace/show/racer_motion.h"

namespace pellion {

void PodiumCeremony::onEnable()
{
    const auto present = [this](const Racer& racer, const StatsUI& panel, bool hasWon) {
        const Step& step = hasWon ? winner : loser;
        // The racer's parent is what moves, so the racer keeps its local offset and takes on the
        // stand's scale as well.
        SceneObject& place = *racer.object().parent();
        place.setPosition(step.stand->position());
        place.setRotation(step.stand->rotation());
        place.setLocalScale(step.stand->localScale());
        panel.object().setParent(step.panelPlace, false);
        racer.object().get<RiderActing>()->takeResult(hasWon);
    };

    const DragRaceController& race = *DragRaceController::instance;
    const DragRaceEndingUI& result = *DragRaceEndingUI::instance;
    present(*race.m_PlayerController, *result.playerUI, result.playerWon);
    present(*race.m_AIController, *result.opponentUI, result.opponentWon);
    celebration->setActive(result.playerWon);
}

}  // namespace pellion
