/*
 * Builds triangle geometry in memory and draws it section by section. The shape builders go
 * through addRectangle and addQuad, which append corners and indices and then call changed. That
 * only marks the bounds and the uploaded copy as stale; bounds and draw, though const, renew them
 * when next asked.
 */
#include "engine/render/mesh.h"

namespace pellion {

glm::u8vec4 vertexColor(Color color)
{
    return {channelByte(color.r), channelByte(color.g), channelByte(color.b), channelByte(color.a)};
}

Mesh::Mesh()
    : geometry_(sizeof(Vertex), {{3, gpu::Attribute::Type::Float, offsetof(Vertex, position)},
                                 {3, gpu::Attribute::Type::Float, offsetof(Vertex, normal)},
                                 {2, gpu::Attribute::Type::Float, offsetof(Vertex, uv)},
                                 {4, gpu::Attribute::Type::UnitByte, offsetof(Vertex, color)}})
{
}

MeshPtr Mesh::box(Vec3 size)
{
    auto mesh = std::make_shared<Mesh>();
    const Vec3 half = size / 2.0f;
    for (const Vec3& outward : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        const Vec3 up = outward.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        const Vec3 right = glm::cross(outward, up);
        // Right flips together with outward, so cross(up, right) flips too and both faces look
        // away from the middle. For the x pair, up is y and right is z: side 1 gives a normal of
        // +x, side -1 gives -x.
        for (const float side : {1.0f, -1.0f})
            mesh->addRectangle(outward * half * side, right * half * side, up * half);
    }
    return mesh;
}

MeshPtr Mesh::quad(Vec2 size)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->addRectangle(Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    return mesh;
}

MeshPtr Mesh::groundQuad(Vec2 size)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->addRectangle(Vec3(0), {size.x / 2, 0, 0}, {0, 0, size.y / 2});
    return mesh;
}

void Mesh::clear()
{
    vertices.clear();
    indices.clear();
    sections.clear();
    changed();
}

void Mesh::changed()
{
    boundsAreStale_ = true;
    geometryIsStale_ = true;
}

// The new indices join no section: once `sections` has entries, one of them must be made to cover
// these, or draw leaves them out.
void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    changed();
}

void Mesh::addRectangle(Vec3 center, Vec3 right, Vec3 up, Color color)
{
    const Vec3 front = glm::cross(up, right);
    // The lower limit keeps a rectangle without area from dividing by zero; its normal becomes
    // zero.
    const Vec3 normal = front / std::max(glm::length(front), 1e-12f);
    const glm::u8vec4 bytes = vertexColor(color);
    addQuad({center - right + up, normal, {0, 0}, bytes}, {center + right + up, normal, {1, 0}, bytes},
            {center + right - up, normal, {1, 1}, bytes}, {center - right - up, normal, {0, 1}, bytes});
}

const Bounds& Mesh::bounds() const
{
    if (boundsAreStale_) {
        Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
        Vec3 high = low;
        for (const Vertex& vertex : vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        bounds_ = {low, high};
        boundsAreStale_ = false;
    }
    return bounds_;
}

void Mesh::draw(std::size_t section) const
{
    const Section run = sections.empty() ? Section{0, indices.size()} : sections[section];
    if (gpu::isSoftware()) {
        geometry_.drawInPlace(std::as_bytes(std::span(vertices)), std::span(indices).subspan(run.first, run.count));
        return;
    }
    if (geometryIsStale_ || !geometry_.isUploaded()) {
        // The upload takes the whole mesh, so sections drawn after this one reuse it until the
        // next change.
        geometry_.upload(std::as_bytes(std::span(vertices)), indices);
        geometryIsStale_ = false;
    }
    geometry_.draw(run.first, run.count);
}

}  // namespace pellion
