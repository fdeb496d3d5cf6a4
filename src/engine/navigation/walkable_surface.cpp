/*
 * Builds a navigation mesh from loose triangles with Recast and searches it with Detour.
 * findGround() turns the triangles into columns of cells and removes ground that the agent does
 * not fit on; buildMesh() groups the rest into regions, outlines and polygons and packs them into
 * a single Detour tile. The constructor then ties a query to that mesh, and a failed step throws
 * through require(). Polygon numbers from nearest() are what route() and slide() start from, so a
 * point belongs with the surface that gave it.
 */
#include "engine/navigation/walkable_surface.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/fault.h"

namespace pellion {
namespace {

// An area 180 m across gets cells of 0.5 m. Up to 72 m across, the smallest cell applies instead.
constexpr float cellsAcross = 360;    // whatever the area's size, so that building takes about the same time
constexpr float smallestCell = 0.2f;  // metres
constexpr float cellHeight = 0.1f;    // metres
// A search that runs out of polygons or nodes gives only the first part of the way, and route()
// then ends at the last polygon it got.
constexpr int maxRoutePolygons = 256;
constexpr int searchNodes = 2048;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, const char* step)
{
    if (!succeeded) {
        throw Fault(std::string("cannot build the walkable surface: ") + step);
    }
}

/// The triangles as columns of solid cells, with what is too steep, too low or too narrow to drive on removed.
Owned<rcCompactHeightfield> findGround(rcContext& context, std::span<const Vec3> triangles, const AgentShape& shape)
{
    // Recast reads the corners as one run of floats, so Vec3 must be three floats with no padding.
    // front() needs a filled list, which buildMesh() checks before it calls this.
    const float* vertices = &triangles.front().x;
    const int vertexCount = static_cast<int>(triangles.size());
    const int triangleCount = vertexCount / 3;

    Vec3 low;
    Vec3 high;
    rcCalcBounds(vertices, vertexCount, &low.x, &high.x);
    high.y += shape.height;
    const float cell = std::max(smallestCell, std::max(high.x - low.x, high.z - low.z) / cellsAcross);
    const int headroom = static_cast<int>(std::ceil(shape.height / cellHeight));
    // A slope must not be taken for a step because of how much it rises across a cell.
    const float slopeRise = cell * std::tan(shape.maxSlope * degreesToRadians);
    // With cells of 1 m and a slope of 30 degrees, the ground rises 0.58 m across a cell. That is
    // more than the default step of 0.4 m, so the climb becomes 6 cells instead of 4.
    const int climb = static_cast<int>(std::ceil(std::max(shape.maxStep, slopeRise) / cellHeight));

    // Either winding counts, so that mirrored and hand-made floors work alike.
    std::vector<unsigned char> areas;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 normal = glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
        // The upward part of the normal over its length is the cosine of the slope. A triangle
        // without area has a zero normal and fails the strict comparison, so it does not count as
        // ground.
        const bool gentle = std::abs(normal.y) > glm::length(normal) * std::cos(shape.maxSlope * degreesToRadians);
        // Steep triangles are marked and not dropped, because they must still stand in the grid as
        // obstacles.
        areas.push_back(gentle ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cell, cellHeight), "grid");
    require(rcRasterizeTriangles(&context, vertices, areas.data(), triangleCount, *solid, climb), "triangles");
    // This makes low obstacles such as kerbs walkable when they can be climbed from the ground
    // beside them. It runs before the headroom filter, so that a top it has just allowed is still
    // taken away if there is too little room above it.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *ground), "ground");
    // The margin is rounded up to whole cells: a radius of 1.5 m with cells of 0.2 m takes 8
    // cells, or 1.6 m. Since the margin is taken off here, the searches can treat the agent as a
    // point.
    require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(shape.radius / cell)), *ground), "margins");
    return ground;
}

Owned<dtNavMesh> buildMesh(std::span<const Vec3> triangles, const AgentShape& shape)
{
    require(triangles.size() >= 3, "no triangles");
    rcContext context(false);
    const auto ground = findGround(context, triangles, shape);

    constexpr int smallestIsland = 64;   // cells
    constexpr int smallestRegion = 400;  // cells
    require(rcBuildDistanceField(&context, *ground), "distances");
    // Regions are grown from the distance field, so that has to be built first. Islands below 64
    // cells, about 2.6 m² at the smallest cell size, are dropped, and regions below 400 cells are
    // merged into neighbours where possible.
    require(rcBuildRegions(&context, *ground, 0, smallestIsland, smallestRegion), "regions");

    constexpr float outlineError = 1.1f;  // cells
    constexpr int longestEdge = 40;       // cells
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *ground, outlineError, longestEdge, *outlines), "outlines");

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    require(polygons->npolys > 0, "nothing to drive on");
    std::fill_n(polygons->flags, polygons->npolys, 1);  // searches skip polygons that have no flag

    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Polygons are flat between their corners and would lose dips and humps. This samples the
    // ground every 8 cells and adds triangles where it is off by more than a cell's height;
    // slide() gets its heights from them.
    require(rcBuildPolyMeshDetail(&context, *polygons, *ground, 8 * ground->cs, cellHeight, *heights), "heights");

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.detailMeshes = heights->meshes;
    tile.detailVerts = heights->verts;
    tile.detailVertsCount = heights->nverts;
    tile.detailTris = heights->tris;
    tile.detailTriCount = heights->ntris;
    tile.walkableHeight = shape.height;
    tile.walkableRadius = shape.radius;
    tile.walkableClimb = shape.maxStep;
    std::copy_n(polygons->bmin, 3, tile.bmin);
    std::copy_n(polygons->bmax, 3, tile.bmax);
    tile.cs = polygons->cs;
    tile.ch = polygons->ch;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&tile, &data, &size), "tile");
    Owned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands the data to the mesh, which frees it along with itself, so it must not be
    // freed here as well.
    require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "mesh");
    return mesh;
}

}  // namespace

// The query keeps a plain pointer to the mesh. Members are destroyed in reverse order, so the mesh
// has to stay declared before the query.
struct WalkableSurface::Search {
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter{};
};

WalkableSurface::WalkableSurface(std::span<const Vec3> triangles, const AgentShape& shape)
    : search_(new Search{buildMesh(triangles, shape)})
{
    require(dtStatusSucceed(search_->query->init(search_->mesh.get(), searchNodes)), "search");
}

// Defaulted here and not in the header, because unique_ptr needs the full Search type to delete
// it.
WalkableSurface::~WalkableSurface() = default;

std::optional<SurfacePoint> WalkableSurface::nearest(Vec3 position, float reach) const
{
    const Vec3 box(reach);
    SurfacePoint found;
    search_->query->findNearestPoly(&position.x, &box.x, &search_->filter, &found.polygon, &found.position.x);
    // The search covers a box, whose corners lie farther off than its sides: with a reach of 4 m,
    // up to 6.9 m. The distance test cuts it down to a sphere. Polygon 0 means that nothing was
    // found.
    if (found.polygon == 0 || glm::distance(found.position, position) > reach) {
        return std::nullopt;
    }
    return found;
}

std::vector<Vec3> WalkableSurface::route(const SurfacePoint& from, const SurfacePoint& to) const
{
    std::array<dtPolyRef, maxRoutePolygons> polygons;
    int polygonCount = 0;
    search_->query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &search_->filter,
                             polygons.data(), &polygonCount, maxRoutePolygons);
    if (polygonCount == 0) {
        return {from.position};
    }

    Vec3 end = to.position;
    // When the goal is cut off, the last polygon is not the goal's own, and the point on it
    // closest to the goal becomes the end of the way.
    search_->query->closestPointOnPoly(polygons[polygonCount - 1], &to.position.x, &end.x, nullptr);

    // A way through 3 polygons crosses 2 edges and can bend at each, which with both ends makes 4
    // corners at most, so this always has room.
    std::vector<Vec3> corners(polygonCount + 2);
    int cornerCount = 0;
    search_->query->findStraightPath(&from.position.x, &end.x, polygons.data(), polygonCount, &corners.front().x,
                                     nullptr, nullptr, &cornerCount, static_cast<int>(corners.size()));
    // The list is never left empty, as the agent's plan() reads its first and last corners
    // unchecked.
    corners.resize(std::max(cornerCount, 1));
    return corners;
}

SurfacePoint WalkableSurface::slide(const SurfacePoint& from, Vec3 movement) const
{
    const Vec3 wanted = from.position + movement;
    std::array<dtPolyRef, 16> crossed;
    int crossedCount = 0;
    // Starting from the old point means that a move which yields nothing leaves the agent where it
    // is.
    SurfacePoint reached = from;
    search_->query->moveAlongSurface(from.polygon, &from.position.x, &wanted.x, &search_->filter, &reached.position.x,
                                     crossed.data(), &crossedCount, static_cast<int>(crossed.size()));
    if (crossedCount > 0) {
        reached.polygon = crossed[crossedCount - 1];
        // The move along the surface does not settle the height, so it is read from the polygon
        // where the move ended. Without this the agent would drift off the ground on slopes.
        search_->query->getPolyHeight(reached.polygon, &reached.position.x, &reached.position.y);
    }
    return reached;
}

}  // namespace pellion
