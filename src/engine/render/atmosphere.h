#pragma once

#include "engine/render/material.h"

namespace pellion {

/// The light, air and sky of a scene. Light adds up as the square of a colour: white from all sides shows a surface
/// in its own colours, and so does an ambient of 0.7 grey with a white sun of intensity 0.5.
struct Atmosphere {
    Color ambientSky{0.72f, 0.76f, 0.85f};  // falls on what faces up
    Color ambientEquator{0.64f, 0.66f, 0.7f};
    Color ambientGround{0.46f, 0.44f, 0.42f};
    float ambientIntensity = 1;

    Color fogColor{0.78f, 0.89f, 1};
    float fogDensity = 0;  // per metre; 0.003 is a haze, 0.015 thick fog

    MaterialPtr sky;  // from `makeSky`; without one, cameras show their background

    Color streetLamps = colors::black;  // the pools of light along the road, on all that passes through them
    float flareStrength = 1;

    Color shadowColor{0.02f, 0.04f, 0.12f, 0.4f};  // of the shadows that the sun casts on the ground
    float groundHeight = 0;                        // metres; where shadows lie
};

/// The active scene's. Each scene starts with the defaults.
Atmosphere& atmosphere();

}  // namespace pellion
