/*
 * Keeps at most one goal standing in the arena. Spawning puts it at a randomly drawn waypoint and
 * gives it an off-screen indicator; a dropped flag or a score takes both away again. `currentGoal`
 * is the state these calls share: while it is set a goal stands, and a new one can come only after
 * it has been emptied.
 */
#include "arena/flag/kesto_goal_manager.h"

#include "arena/flag/kesto_flag_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/match/match_notices.h"
#include "kits/indicators/off_screen_indicator.h"
#include "kits/waypoints/waypoint_manager.h"
#include "kits/waypoints/waypoint_path.h"

namespace pellion {
namespace {

/// Tries to keep clear of the place where the flag was, but takes the third draw whatever it is.
const SceneObject& drawGoalPlace()
{
    const SceneObject* place = nullptr;
    for (int draw = 0; draw < 3; ++draw) {
        place = &WaypointManager::getPath({}, true)->randomWaypoint();
        // Compared by address, so only the flag's own waypoint is turned down, not another one
        // close to it.
        if (place != KestoFlagManager::instance->SpawningPoint.get())
            break;
    }
    return *place;
}

}  // namespace

void KestoGoalManager::spawnRandomGoal()
{
    if (currentGoal)
        return;
    currentGoal = instantiate(goalTemplate, drawGoalPlace().position(), fromEuler({}));
    OffScreenIndicator& indicator = *OffScreenIndicator::instance;
    // The style is counted from the end of the list: with 5 styles this picks index 2. The list
    // needs at least three.
    indicator.add(*currentGoal, indicator.styleCount() - 3);
}

void KestoGoalManager::OnFlagDropped()
{
    // The exchange empties the field before the goal is destroyed, so a second call finds nothing
    // to remove.
    if (const auto goal = std::exchange(currentGoal, {})) {
        OffScreenIndicator::instance->remove(*goal);
        goal->destroy();
    }
}

void KestoGoalManager::goalScored(bool isPlayer, const std::string&)
{
    // The old goal must go first: `spawnRandomGoal` does nothing while `currentGoal` is set, so a
    // goal asked for in answer to the score would not appear.
    OnFlagDropped();
    showSideNotice(isPlayer ? "OnScreenMessageCenterGreen" : "OnScreenMessageCenterRed", isPlayer, " Scored Goal");
    KestoGameManager::instance->goalCaught(isPlayer);
}

}  // namespace pellion
