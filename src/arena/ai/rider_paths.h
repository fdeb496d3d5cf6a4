#pragma once

#include "core/global_game_manager.h"
#include "kits/waypoints/waypoint_manager.h"

namespace pellion {

/// A path for an AI rider: the last one in the tutorial, and otherwise any.
inline Ref<WaypointPath> drawRiderPath()
{
    const bool atRandom = !game().isTutorialLevel;
    return WaypointManager::getPath(std::to_string(WaypointManager::pathCount() - 1), atRandom);
}

}  // namespace pellion
