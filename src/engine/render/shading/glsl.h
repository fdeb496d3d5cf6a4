#pragma once

/// The shaders' sources.
///
/// Positions are relative to the eye, which keeps them exact far down an endless road. Colours arrive as the screen
/// shows them; squaring turns them into amounts of light, and a square root turns them back.
///
/// When a processor draws, reading one number of a uniform in a fragment shader costs as much as ten sums, while a
/// flat input is nearly free. So vertex shaders read the uniforms, do what they can, and hand on the rest.
namespace pellion::glsl {

struct Source {
    const char* passed;  // from the vertex to the fragment shader, declared with PASS
    const char* vertex;
    const char* fragment;
};

/// Goes in front of every other.
extern const Source prelude;

extern const Source surface;
extern const Source road;
extern const Source water;
extern const Source sky;
extern const Source flat;
extern const Source blur;
extern const Source copy;

}  // namespace pellion::glsl
