/*
 * Turns each arena layout into templates for its geometry, waypoints and navigation mesh, plus a
 * sky material. The floor, walls and blocks are first reduced to one list of boxes. Both the
 * colliders and the navigation mesh are made from that list, so what riders steer by agrees with
 * what bikes hit. Pillars are handled apart, as capsules for physics and crossed boxes for
 * navigation. The templates build later, each from its own copy of the layout.
 */
#include "content/arena/grounds/arenas.h"

#include "arena/arena_tags.h"
#include "arena/loading/arena_settings.h"
#include "arena/loading/kesto_arena_manager.h"
#include "content/arena/grounds/arena_layout.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "kits/waypoints/waypoint_path.h"

#include <set>

namespace pellion {
namespace {

// Metres.
constexpr float floorReach = 156;  // from the middle; it ends under the wall
constexpr float floorThickness = 2;
constexpr float wallThickness = 6;
constexpr float wallHeight = 12;  // up to the top of its fence of light, far above a jump
constexpr float riderClearance = 3;

// A box that is turned about the vertical only. The size is the one before turning, and the yaw is
// in degrees.
struct Solid {
    Vec3 centre;
    Vec3 size;
    float yaw = 0;
};

// A layout's second coordinate is the world's z, so `place.y` goes there and the height takes the
// world's y.
Vec3 lifted(Vec2 place, float height)
{
    return {place.x, height, place.y};
}

/// The floor is cut along the edges of every pit, and the pits' own pieces are left out.
void addFloor(std::vector<Solid>& solids, const ArenaLayout& layout)
{
    // Yields the sorted edges of the floor's strips along one axis. A pit at x = 10 that is 4 wide
    // gives -156, 8, 12 and 156, hence three columns. The set drops duplicates, so pits that share
    // an edge don't produce strips of no width.
    const auto cutsAlong = [&](int axis) {
        std::set<float> cuts{-floorReach, floorReach};
        for (const auto& pit : layout.pits)
            cuts.insert({pit.at[axis] - pit.size[axis] / 2, pit.at[axis] + pit.size[axis] / 2});
        return std::vector<float>(cuts.begin(), cuts.end());
    };

    const std::vector<float> xs = cutsAlong(0);
    const std::vector<float> zs = cutsAlong(1);
    // Starts at 1 because each strip lies between a cut and the one before it. A single pit inside
    // the floor makes 3 × 3 cells, of which 8 become boxes.
    for (std::size_t column = 1; column < xs.size(); ++column) {
        for (std::size_t row = 1; row < zs.size(); ++row) {
            const Vec2 low(xs[column - 1], zs[row - 1]);
            const Vec2 high(xs[column], zs[row]);
            const Vec2 middle = (low + high) / 2.0f;
            // Testing the middle is enough: every pit edge is also a cut, so a cell lies either
            // wholly inside a pit or wholly outside it.
            const auto swallows = [&](const ArenaLayout::Pit& pit) {
                return std::abs(middle.x - pit.at.x) < pit.size.x / 2 && std::abs(middle.y - pit.at.y) < pit.size.y / 2;
            };
            // The centre is half the thickness down, at -1, which puts the top of the floor at
            // height 0.
            if (std::ranges::none_of(layout.pits, swallows))
                solids.push_back({lifted(middle, -floorThickness / 2), lifted(high - low, floorThickness)});
        }
    }
}

void addWalls(std::vector<Solid>& solids, const ArenaLayout& layout)
{
    // Starting from the last corner makes the first wall the one that closes the outline.
    Vec2 start = layout.outline.back();
    for (const Vec2& end : layout.outline) {
        const Vec2 along = glm::normalize(end - start);
        // Moves the wall outward by half its thickness, so that its inner face lies on the
        // outline: an edge running toward +z shifts 3 m toward -x. This depends on the outline
        // being clockwise; the other order would push the walls inward.
        const Vec2 middle = (start + end) / 2.0f + Vec2(-along.y, along.x) * wallThickness / 2.0f;
        // The long side is the box's z, so the yaw is 0 for an edge toward +z and 90 for one
        // toward +x. The added thickness extends each end by 3 m to close the corners: a 40 m edge
        // gets a 46 m wall.
        solids.push_back({lifted(middle, wallHeight / 2),
                          {wallThickness, wallHeight, glm::distance(start, end) + wallThickness},
                          std::atan2(along.x, along.y) * radiansToDegrees});
        start = end;
    }
}

/// The floor, the walls and the blocks.
std::vector<Solid> solidsOf(const ArenaLayout& layout)
{
    std::vector<Solid> solids;
    addFloor(solids, layout);
    addWalls(solids, layout);
    for (const auto& block : layout.blocks)
        solids.push_back({lifted(block.at, block.size.y / 2), block.size, block.yaw});
    return solids;
}

// Encloses the arena in triggers, one below and four around, to catch a bike that falls into a pit
// or gets past the walls.
void addDeathZones(SceneObject& arena)
{
    const auto addZone = [&](Vec3 centre, Vec3 size) {
        SceneObject& zone = arena.addChild("deathZone", centre);
        zone.tag = arena_tags::deathZone;
        zone.add<BoxCollider>(size).isTrigger = true;
    };

    constexpr float thickness = 20;
    // The side zones reach from 156 to 176 m from the middle, and a span of 352 m runs to their
    // outer faces, so no gap is left at the corners.
    constexpr float span = 2 * (floorReach + thickness);
    constexpr float fatalDepth = 3;
    // The centre is at -13, so the zone's top is at -3, one metre below the underside of the
    // floor. A bike on the floor stays clear of it.
    addZone({0, -fatalDepth - thickness / 2, 0}, {span, thickness, span});
    for (const float side : {-1.0f, 1.0f}) {
        const float offset = side * (floorReach + thickness / 2);
        addZone({offset, 0, 0}, {thickness, span, span});
        addZone({0, 0, offset}, {span, span, thickness});
    }
}

// Called once for the arena's settings and once for the separate sky resource, so that both show
// the same sky.
MaterialPtr skyOf(const ArenaLayout::Look& look)
{
    return makeSky({.zenith = look.zenith,
                    .horizon = look.horizon,
                    .sunColor = look.disc,
                    .sunDirection = look.discDirection,
                    .sunSize = look.discSize,
                    .sunGlow = 0.35f,
                    .clouds = 0.15f,
                    .cloudColor = look.horizon,
                    .cloudShade = lerp(look.horizon, look.zenith, 0.6f),
                    .stars = look.stars});
}

/// The arena shines by itself; this light is for the bikes.
void addLight(SceneObject& arena, const ArenaLayout::Look& look)
{
    auto& settings = arena.add<ArenaSettings>();
    settings.skyColour = lerp(look.trim, colors::white, 0.6f) * 0.9f;
    // Blending toward white keeps a strong colour from leaving the bikes dark in the others: a
    // neon channel of 0 still gives 0.6 × 0.85 = 0.51.
    settings.equatorColour = lerp(look.neon, colors::white, 0.6f) * 0.85f;
    settings.floorColour = look.neon * 0.7f;
    settings.skyBox = skyOf(look);
    settings.fogColour = lerp(look.horizon, look.zenith, 0.3f);
    settings.fogDensity = 0.0011f;

    SceneObject& lamp = arena.addChild("floodlight");
    lamp.setLocalEuler({55, 30, 0});
    lamp.add<Light>().intensity = 0.6f;
}

void buildArena(SceneObject& root, const ArenaLayout& layout)
{
    addModel(root, "arena/arena" + layout.key);
    addLight(root, layout.look);
    addDeathZones(root);
    for (const Solid& solid : solidsOf(layout)) {
        // Each box gets a child of its own, because the yaw is set on the object while the
        // collider takes only a size.
        SceneObject& part = root.addChild("solid", solid.centre);
        part.setLocalEuler({0, solid.yaw, 0});
        part.add<BoxCollider>(solid.size);
    }
    // A capsule whose lower cap is under the floor.
    for (const auto& pillar : layout.pillars)
        root.addChild("pillar", lifted(pillar.at, 0)).add<CapsuleCollider>(pillar.radius, pillar.height * 2);
}

void buildWaypoints(SceneObject& root, const ArenaLayout& layout)
{
    SceneObject& points = root.addChild("points");
    // Added in the layout's order, since the paths below refer to the points by their index among
    // these children.
    for (const Vec2& place : layout.waypoints)
        points.addChild("waypoint", lifted(place, waypointHeight));

    for (std::size_t number = 0; number < layout.paths.size(); ++number) {
        // The paths share the same points, and each child is named after its path's number, from
        // "0" up.
        auto& path = root.addChild(std::to_string(number)).add<WaypointPath>();
        for (const int index : layout.paths[number])
            path.waypoints.emplace_back(points.child(index));
    }
}

void buildNavigation(SceneObject& root, const ArenaLayout& layout)
{
    auto& mesh = root.add<NavigationMesh>();
    // Keeps the routes this far from walls, blocks, pillars and the edges of pits, to leave room
    // for a bike's width.
    mesh.agentShape.radius = riderClearance;
    // A pit needs no entry of its own: the floor has no box there, so there is nothing to ride on.
    for (const Solid& solid : solidsOf(layout))
        mesh.addBox(solid.centre, solid.size, fromEuler({0, solid.yaw, 0}));

    // Four crossed planks make an octagon.
    constexpr float sideOverWidth = 0.4142f;
    for (const auto& pillar : layout.pillars) {
        // A radius of 10 gives planks of 20 by 8.28 m. The octagon's flat sides touch the pillar's
        // circle and its corners reach about 10.8 m, so the whole pillar is covered.
        const Vec3 plank(2 * pillar.radius, pillar.height, 2 * pillar.radius * sideOverWidth);
        // Each plank supplies two opposite sides, so four turns of 45 degrees make all eight.
        for (const float yaw : {0.0f, 45.0f, 90.0f, 135.0f})
            mesh.addBox(lifted(pillar.at, pillar.height / 2), plank, fromEuler({0, yaw, 0}));
    }
}

}  // namespace

ArenaResources arenaResources()
{
    ArenaResources resources;
    for (const ArenaLayout& layout : loadArenaLayouts()) {
        const auto addTemplate = [&](const std::string& kind, void (*build)(SceneObject&, const ArenaLayout&)) {
            // The key and the kind together form the path, so keys must differ between arenas: a
            // repeated one would replace the earlier entry. The layout is captured by value, as
            // the loaded list is gone by the time a template builds.
            resources.templates[KestoArenaManager::resourcePath(layout.key, kind)] = {
                kind + "_" + layout.key, [layout, build](SceneObject& root) { build(root, layout); }};
        };
        addTemplate("arena", buildArena);
        addTemplate("waypoints", buildWaypoints);
        addTemplate("navmesh", buildNavigation);
        resources.materials[KestoArenaManager::resourcePath(layout.key, "sky")] = skyOf(layout.look);
    }
    return resources;
}

}  // namespace pellion
