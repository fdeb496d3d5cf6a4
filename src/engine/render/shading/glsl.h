#pragma once

/// The shaders' sources.
///
/// Positions are relative to the eye, which keeps them exact far down an endless road. Colours arrive as the screen
/// shows them; squaring turns them into amounts of light, and a square root turns them back.
namespace pellion::glsl {

extern const char* const meshVertex;
extern const char* const screenVertex;

/// Goes in front of every fragment shader.
extern const char* const fragmentPrelude;

extern const char* const lit;
extern const char* const unlit;
extern const char* const road;
extern const char* const water;
extern const char* const backdrop;
extern const char* const sky;
extern const char* const flat;
extern const char* const blur;
extern const char* const copy;

}  // namespace pellion::glsl
