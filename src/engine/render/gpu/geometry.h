#pragma once

#include "engine/render/gpu/device.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pellion::gpu {

/// One input of a vertex shader; its place in the layout is its `location`.
struct Attribute {
    enum class Type { Float, UnitByte };

    int components = 0;
    Type type = Type::Float;
    std::size_t offset = 0;  // bytes into the vertex
};

/// Triangles in the driver's memory.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::vector<Attribute> layout);

    /// Without indices, every three vertices make a triangle.
    void upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices = {});
    bool isUploaded() const { return bool(array_); }

    /// `first` and `count` are in indices, or in vertices when there are none.
    void draw(std::size_t first, std::size_t count) const;

    /// Draws from the caller's memory with no upload. That spares a software renderer a second copy; a card is slow at
    /// it.
    void drawInPlace(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;

private:
    void create();

    /// `firstVertex` is an address, or an offset into the bound buffer.
    void describeVertices(std::uintptr_t firstVertex) const;

    std::size_t vertexSize_;
    std::vector<Attribute> layout_;
    bool indexed_ = false;
    Handle array_;
    Handle vertices_;
    Handle indices_;
};

}  // namespace pellion::gpu
