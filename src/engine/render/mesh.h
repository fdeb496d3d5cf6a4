#pragma once

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gpu/geometry.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <memory>

namespace pellion {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    glm::u8vec4 color{255};
};

glm::u8vec4 vertexColor(Color color);

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles in an object's own space. The front of a triangle a, b, c is where cross(b - a, c - a) points.
class Mesh {
public:
    /// A run of indices that is drawn with one material.
    struct Section {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Call `changed` after editing any of the three.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;  // none: the whole mesh is one

    Mesh();

    // All are centred on the origin.
    static MeshPtr box(Vec3 size = Vec3(1));
    static MeshPtr quad(Vec2 size = Vec2(1));        // upright, seen by one who looks along +z
    static MeshPtr groundQuad(Vec2 size = Vec2(1));  // level, seen from above

    void clear();
    void changed();

    /// Corners run clockwise as seen from the front.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Shows the whole of a texture; `right` and `up` reach from the centre to the edges.
    void addRectangle(Vec3 center, Vec3 right, Vec3 up, Color color = {});

    std::size_t sectionCount() const { return sections.empty() ? 1 : sections.size(); }
    const Bounds& bounds() const;

    void draw(std::size_t section) const;

private:
    mutable gpu::Geometry geometry_;
    mutable Bounds bounds_;
    mutable bool boundsAreStale_ = true;
    mutable bool geometryIsStale_ = true;
};

}  // namespace pellion
