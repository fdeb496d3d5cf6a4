/*
 * Holds triangles in driver buffers and draws them, or draws straight from the caller's memory.
 * The first upload makes the vertex array and buffers and later ones refill them. After a change
 * of context the handles read as empty, so the next upload makes them anew.
 */
#include "engine/render/gpu/geometry.h"

#include <GLES3/gl3.h>

namespace pellion::gpu {
namespace {

void countDraw(std::size_t corners)
{
    statistics().drawCalls += 1;
    statistics().triangles += int(corners / 3);
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::vector<Attribute> layout)
    : vertexSize_(vertexSize), layout_(std::move(layout))
{
}

void Geometry::create()
{
    array_ = Handle(Handle::Kind::VertexArray);
    vertices_ = Handle(Handle::Kind::Buffer);
    indices_ = Handle(Handle::Kind::Buffer);
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    // The vertex array remembers this binding, so binding the array is enough to reach the indices
    // later.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    describeVertices(0);
}

void Geometry::describeVertices(std::uintptr_t firstVertex) const
{
    for (GLuint location = 0; location < layout_.size(); ++location) {
        const Attribute& attribute = layout_[location];
        const bool bytes = attribute.type == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // Each attribute takes its data from the buffer bound at this moment. Bytes are
        // normalised, so 255 reads as 1.0.
        glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(vertexSize_), reinterpret_cast<const void*>(firstVertex + attribute.offset));
    }
}

void Geometry::upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    // Chosen before `create` fills the handle: the first upload is marked static, later ones
    // streamed.
    const GLenum usage = array_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!array_)
        create();
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    indexed_ = !indices.empty();
    if (indexed_)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::draw(std::size_t first, std::size_t count) const
{
    glBindVertexArray(array_.id());
    if (indexed_) {
        const auto* start = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, start);
    } else {
        glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
    }
    countDraw(count);
}

void Geometry::drawInPlace(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const
{
    // With no vertex array and no buffer bound, the pointers are read as addresses in main memory.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    describeVertices(reinterpret_cast<std::uintptr_t>(vertices.data()));
    // Ten vertices of 32 bytes make 320 bytes, so the highest index is 9.
    const auto lastVertex = GLuint(vertices.size() / vertexSize_ - 1);
    glDrawRangeElements(GL_TRIANGLES, 0, lastVertex, GLsizei(indices.size()), GL_UNSIGNED_INT, indices.data());
    countDraw(indices.size());
}

}  // namespace pellion::gpu
