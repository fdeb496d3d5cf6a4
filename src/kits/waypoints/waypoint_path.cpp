/*
 * Builds a path out of children of its own object, and enters it in the manager's table on
 * creation.
 */
#include "kits/waypoints/waypoint_path.h"

#include "engine/base/random.h"
#include "kits/waypoints/waypoint_manager.h"

namespace pellion {

void WaypointPath::addWaypoint(Vec3 localPosition)
{
    waypoints.emplace_back(object().addChild("Waypoint " + std::to_string(waypoints.size()), localPosition));
}

std::vector<Vec3> WaypointPath::positions() const
{
    std::vector<Vec3> points;
    for (const auto& waypoint : waypoints)
        points.push_back(waypoint->position());
    return points;
}

int WaypointPath::randomIndex() const
{
    return gameRandom().range(0, static_cast<int>(waypoints.size()));
}

void WaypointPath::onCreate()
{
    // The table's key is the object's name at this moment, so a rename afterwards does not move
    // the entry.
    WaypointManager::addPath(*this);
}

}  // namespace pellion
