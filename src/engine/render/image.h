#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellion {

/// A width and a height, or a place in a picture.
using Pixels = glm::ivec2;

/// A picture in main memory, top row first.
struct Image {
    Pixels size{0, 0};
    int channels = 4;  // 4: red, green, blue, alpha; 1: the coverage of white ink
    std::vector<std::uint8_t> bytes;

    Image() = default;
    explicit Image(Pixels imageSize, int channelCount = 4);

    std::uint8_t* at(int x, int y) { return &bytes[(std::size_t(y) * size.x + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(std::size_t(y) * size.x + x) * channels]; }

    /// From the bytes of a PNG or JPEG file; nothing when they are neither, or too large to draw.
    static std::optional<Image> decode(std::string_view encoded);

    /// The size that `decode` would give, from the header alone.
    static std::optional<Pixels> measure(std::string_view encoded);

    [[nodiscard]] bool savePng(const std::string& path) const;
};

}  // namespace pellion
