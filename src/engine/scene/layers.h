#pragma once

#include <cstdint>
#include <string_view>

namespace pellion {

/// One bit per layer, for cameras, lights, rays and the collision matrix.
using LayerMask = std::uint32_t;

inline constexpr int layerCount = 32;
inline constexpr int defaultLayer = 0;  // named "Default"
inline constexpr LayerMask allLayers = ~LayerMask{0};

/// The index of a layer. A name gets its index when it is first used.
int layerNamed(std::string_view name);

constexpr LayerMask maskOf(int layer)
{
    return LayerMask{1} << layer;
}

inline LayerMask maskOf(std::string_view name)
{
    return maskOf(layerNamed(name));
}

}  // namespace pellion
