#pragma once

#include "kits/waypoints/waypoint_path.h"

namespace pellion {

/// Finds the paths that exist by name. They are expected to be named "0", "1", "2" and so on, without gaps.
class WaypointManager {
public:
    /// With `randomPath` the key is not used. Empty when there is no such path.
    static Ref<WaypointPath> getPath(std::string_view key, bool randomPath = false);
    static int pathCount();

private:
    friend class WaypointPath;

    /// Replaces an earlier path of the same name.
    static void addPath(WaypointPath& path);
};

}  // namespace pellion
