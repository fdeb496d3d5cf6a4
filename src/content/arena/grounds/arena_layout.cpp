/*
 * Reads the arenas from their JSON table and checks them. Each struct names its own fields, and
 * the nested ones are read through the layout that holds them. Once a layout's fields are in, the
 * rules that span several of them are checked.
 */
#include "content/arena/grounds/arena_layout.h"

#include "engine/storage/json.h"

#include <numeric>

namespace pellion {

void ArenaLayout::Look::fields(Fields& field)
{
    field("neon", neon);
    field("trim", trim);
    field("ground", ground);
    field("zenith", zenith);
    field("horizon", horizon);
    field("disc", disc);
    field("discDirection", discDirection);
    field("discSize", discSize, 0, 30);
    field("stars", stars, 0, 2);
}

void ArenaLayout::Pillar::fields(Fields& field)
{
    field("at", at);
    field("radius", radius, 1, 50);
    field("height", height, 5, 100);
}

void ArenaLayout::Block::fields(Fields& field)
{
    field("at", at);
    field("size", size);
    field("yaw", yaw);
}

void ArenaLayout::Pit::fields(Fields& field)
{
    field("at", at);
    field("size", size);
}

void ArenaLayout::fields(Fields& field)
{
    field("key", key);
    field("look", look);
    field("outline", outline);
    field("pillars", pillars);
    field("blocks", blocks);
    field("pits", pits);
    field("waypoints", waypoints);
    field("paths", paths);

    std::vector<int> everyWaypoint(waypoints.size());
    std::iota(everyWaypoint.begin(), everyWaypoint.end(), 0);
    // With four waypoints, the path 2, 0, 3, 1 passes, while 0, 1, 1, 3 and 0, 1, 2 fail. A path
    // that passes holds only valid indices, which the building of the waypoints relies on to pick
    // its points.
    const auto visitsAll = [&](const auto& path) { return std::ranges::is_permutation(path, everyWaypoint); };
    field.require(outline.size() >= 3, "outline", "needs three corners or more");
    field.require(!waypoints.empty(), "waypoints", "must not be empty");
    // The test for emptiness is needed because `all_of` is true of an empty list.
    field.require(!paths.empty() && std::ranges::all_of(paths, visitsAll), "paths",
                  "must each visit every waypoint once");
}

std::vector<ArenaLayout> loadArenaLayouts()
{
    std::vector<ArenaLayout> layouts;
    readTable("tables/arenas.json", [&](Fields& field) { field("arenas", layouts); });
    return layouts;
}

}  // namespace pellion
