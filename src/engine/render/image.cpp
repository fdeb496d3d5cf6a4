/*
 * Checks, decodes and saves pictures through the stb libraries. Decoding calls `measure` first, so
 * an unknown format or an oversized picture is turned down before memory for its pixels is taken.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace pellion {
namespace {

constexpr int largestSide = 4096;  // pixels; a downloaded picture may claim any size

const stbi_uc* bytesOf(std::string_view encoded)
{
    return reinterpret_cast<const stbi_uc*>(encoded.data());
}

}  // namespace

Image::Image(Pixels imageSize, int channelCount)
    : size(imageSize), channels(channelCount), bytes(std::size_t(size.x) * size.y * channels)
{
}

std::optional<Pixels> Image::measure(std::string_view encoded)
{
    // stb_image reads more formats than these two; the signature keeps the others out, and empty
    // input as well.
    const bool knownFormat = encoded.starts_with("\x89PNG") || encoded.starts_with("\xFF\xD8");
    Pixels size{0, 0};
    if (!knownFormat || !stbi_info_from_memory(bytesOf(encoded), int(encoded.size()), &size.x, &size.y, nullptr) ||
        std::max(size.x, size.y) > largestSide)
        return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view encoded)
{
    if (!measure(encoded))
        return std::nullopt;
    Pixels size{0, 0};
    // The final 4 asks for four channels whatever the file has, so the result fills the image
    // below exactly.
    stbi_uc* decoded = stbi_load_from_memory(bytesOf(encoded), int(encoded.size()), &size.x, &size.y, nullptr, 4);
    if (!decoded)
        return std::nullopt;
    Image image(size);
    std::copy_n(decoded, image.bytes.size(), image.bytes.begin());
    stbi_image_free(decoded);
    return image;
}

bool Image::savePng(const std::string& path) const
{
    // Rows have no padding: 100 pixels of 4 channels take 400 bytes.
    return stbi_write_png(path.c_str(), size.x, size.y, channels, bytes.data(), size.x * channels) != 0;
}

}  // namespace pellion
