/*
 * Computes the stamp shapes and the noise picture pixel by pixel and keeps them as shared
 * textures. A stamp is a single channel of coverage, cached by its kind; the noise has four
 * channels and is made once. Both are built at the first request and then held in static storage,
 * so the references handed out stay valid.
 */
#include "engine/render/stock_textures.h"

#include "engine/base/color.h"

#include <stb/stb_perlin.h>

#include <cmath>
#include <map>

namespace pellion {
namespace {

constexpr int stampSide = 64;
constexpr int noiseSide = 256;

/// Repeats once over the unit square; between -1 and 1.
float tilingNoise(Vec2 point, int cells)
{
    // stb_perlin takes only powers of two as wrap counts. A wrap equal to `cells` makes the right
    // edge meet the left.
    return stb_perlin_noise3(point.x * float(cells), point.y * float(cells), 0.37f, cells, cells, 0);
}

float billows(Vec2 point)
{
    return 0.4f + 0.5f * tilingNoise(point, 4) + 0.34f * tilingNoise(point, 8) +
           0.3f * std::abs(tilingNoise(point, 16)) + 0.15f * std::abs(tilingNoise(point, 32)) +
           0.04f * tilingNoise(point, 64);
}

float grain(std::uint32_t index)
{
    index = (index ^ (index >> 7)) * 0x9E3779B1u;
    index = (index ^ (index >> 15)) * 0x85EBCA6Bu;
    return float((index ^ (index >> 13)) >> 24) / 255;
}

/// `point` runs from -1 to 1 across the stamp.
float coverage(Stamp stamp, Vec2 point)
{
    const float radius = glm::length(point);
    const float inside = std::max(1 - radius, 0.0f);
    switch (stamp) {
    case Stamp::Glow: return inside * inside * (0.55f + 1.2f * std::pow(inside, 4.0f));
    case Stamp::Dot: return glm::smoothstep(0.0f, 0.55f, inside);
    // Along an axis the coverage is full up to 0.48 from the centre and fades over the next 0.5,
    // so it ends at 0.98, just inside the stamp.
    case Stamp::Shadow: return 1 - glm::smoothstep(0.0f, 0.5f, glm::length(glm::max(glm::abs(point) - 0.48f, 0.0f)));
    }
    return 0;
}

Image paintStamp(Stamp stamp)
{
    Image image({stampSide, stampSide}, 1);
    for (int y = 0; y < stampSide; ++y)
        for (int x = 0; x < stampSide; ++x)
            *image.at(x, y) = channelByte(coverage(stamp, Vec2(x, y) / float(stampSide - 1) * 2.0f - 1.0f));
    return image;
}

Image paintNoise()
{
    Image image({noiseSide, noiseSide});
    for (int y = 0; y < noiseSide; ++y) {
        for (int x = 0; x < noiseSide; ++x) {
            const std::uint8_t billow = channelByte(billows(Vec2(x, y) / float(noiseSide)));
            image.at(x, y)[0] = billow;
            // The indices wrap to keep the shifted copy seamless: the billow of (255, 254) lands
            // in the green of (0, 2).
            image.at((x + 1) % noiseSide, (y + 4) % noiseSide)[1] = billow;
            image.at(x, y)[2] = channelByte(grain(y * noiseSide + x));
            image.at(x, y)[3] = 255;
        }
    }
    return image;
}

}  // namespace

const TexturePtr& stampTexture(Stamp stamp)
{
    static std::map<Stamp, TexturePtr> stamps;
    TexturePtr& texture = stamps[stamp];
    if (!texture)
        texture = Texture::fromImage(paintStamp(stamp));
    return texture;
}

Texture& noiseTexture()
{
    static const TexturePtr texture = Texture::fromImage(paintNoise());
    texture->repeats = true;
    texture->mipmapped = false;
    return *texture;
}

}  // namespace pellion
