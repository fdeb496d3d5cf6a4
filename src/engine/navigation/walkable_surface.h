#pragma once

#include "engine/base/math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace pellion {

/// What has to fit wherever the surface leads.
struct AgentShape {
    float radius = 1.5f;   // metres kept from walls and edges
    float height = 2;      // metres
    float maxStep = 0.4f;  // metres
    float maxSlope = 30;   // degrees
};

struct SurfacePoint {
    Vec3 position{0};
    unsigned polygon = 0;
};

/// The ground that can be driven on, as polygons, and the searches over it.
class WalkableSurface {
public:
    /// Three corners for each triangle of the floors and obstacles. Throws a `Fault` when there is no such ground.
    WalkableSurface(std::span<const Vec3> triangles, const AgentShape& shape);
    ~WalkableSurface();

    std::optional<SurfacePoint> nearest(Vec3 position, float reach) const;

    /// The corners of the shortest way, starting with `from`. When `to` is cut off, it ends as near as it can.
    std::vector<Vec3> route(const SurfacePoint& from, const SurfacePoint& to) const;

    /// Where a short movement ends when it slides along the edges that it meets.
    SurfacePoint slide(const SurfacePoint& from, Vec3 movement) const;

private:
    struct Search;

    std::unique_ptr<Search> search_;
};

}  // namespace pellion
