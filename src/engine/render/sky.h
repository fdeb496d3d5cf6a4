#pragma once

#include "engine/render/material.h"

namespace pellion {

/// A sky to be computed rather than painted. Near the horizon it melts into the scene's fog.
struct SkyLook {
    Color zenith{0.13f, 0.42f, 0.92f, 1};
    Color horizon{0.66f, 0.86f, 1, 1};
    Color sunColor{1, 0.96f, 0.82f, 1};      // of the disc, which may as well be a moon
    Vec3 sunDirection{-0.45f, 0.42f, 0.8f};  // toward the disc; it need not be where the light comes from
    float sunSize = 2;                       // degrees, the radius; 0 for none
    float sunGlow = 0.5f;                    // strength of the halo
    float clouds = 0.4f;                     // 0 clear .. 1 overcast
    Color cloudColor{1, 1, 1, 1};
    Color cloudShade{0.72f, 0.82f, 0.95f, 1};
    float stars = 0;  // brightness
};

/// A material for `Atmosphere::sky`.
MaterialPtr makeSky(const SkyLook& look);

namespace property {
inline constexpr std::string_view exposure = "_Exposure";  // scales the whole sky; 1
inline constexpr std::string_view zenithColor = "_ZenithColor";
inline constexpr std::string_view horizonColor = "_HorizonColor";
inline constexpr std::string_view sunColor = "_SunColor";
inline constexpr std::string_view sunDirection = "_SunDirection";
inline constexpr std::string_view sunSize = "_SunSize";
inline constexpr std::string_view sunGlow = "_SunGlow";
inline constexpr std::string_view clouds = "_Clouds";
inline constexpr std::string_view cloudColor = "_CloudColor";
inline constexpr std::string_view cloudShade = "_CloudShade";
inline constexpr std::string_view stars = "_Stars";
}  // namespace property

}  // namespace pellion
