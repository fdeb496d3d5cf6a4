/*
 * Looks paths up in one static table keyed by object name, and each access first drops the entries
 * whose reference has gone empty.
 */
#include "kits/waypoints/waypoint_manager.h"

#include "engine/base/random.h"

#include <map>

namespace pellion {
namespace {

std::map<std::string, Ref<WaypointPath>>& livePaths()
{
    static std::map<std::string, Ref<WaypointPath>> paths;
    std::erase_if(paths, [](const auto& entry) { return !entry.second; });
    return paths;
}

}  // namespace

Ref<WaypointPath> WaypointManager::getPath(std::string_view key, bool randomPath)
{
    const auto& paths = livePaths();
    // A random pick is a number turned into a name: with paths "0", "1" and "4" the count is 3,
    // and a pick of 2 finds nothing.
    const auto found = paths.find(randomPath ? std::to_string(gameRandom().range(0, pathCount())) : std::string(key));
    return found != paths.end() ? found->second : nullptr;
}

int WaypointManager::pathCount()
{
    return static_cast<int>(livePaths().size());
}

void WaypointManager::addPath(WaypointPath& path)
{
    livePaths()[path.object().name] = path;
}

}  // namespace pellion
