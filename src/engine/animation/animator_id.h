#pragma once

#include <cstdint>
#include <string_view>

namespace pellion {

/// The hash by which an animator knows a parameter.
constexpr int animatorId(std::string_view name)
{
    std::uint32_t hash = 2166136261;  // FNV-1a
    for (const char letter : name)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619;
    return static_cast<int>(hash);
}

}  // namespace pellion
