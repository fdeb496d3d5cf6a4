#pragma once

#include "arena/loading/arena_resources.h"

namespace pellion {

/// Metres from the floor up to a waypoint, and to the origin of a bike and of whatever is placed on a waypoint.
inline constexpr float waypointHeight = 0.6f;

/// Every arena's geometry, waypoints, navigation mesh and sky.
ArenaResources arenaResources();

}  // namespace pellion
