#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

#include <span>

namespace pellion::shading {

/// Parts of a shader that are compiled in only where they are needed: a processor that draws pays for both sides of
/// every branch.
enum Feature : unsigned {
    Textured = 1 << 0,
    EmissionMap = 1 << 1,
    Glossy = 1 << 2,
    Cutout = 1 << 3,
    NightLights = 1 << 4,
    Wet = 1 << 5,
    Shine = 1 << 6,
    Stars = 1 << 7,
    Reflected = 1 << 8,  // with `Textured`
};

gpu::Program& program(Shader shader, unsigned features = 0);

/// Runs the program in use over every pixel, at the far plane.
void coverTarget();

/// The same over a convex polygon of the target, whose corners run from -1 to 1 across it.
void coverPolygon(std::span<const Vec2> corners);

/// Frees them all, at over half a megabyte each; those still wanted are compiled again when they are next drawn with.
void releasePrograms();

}  // namespace pellion::shading
