/*
 * Supplies what the other shader sources build on: vertex attributes, uniforms, and helpers for
 * lamps, fog, sky and grading. `passed` is pasted into both stages, so its constants and functions
 * serve both, while the other two parts belong to one stage each. A vertex shader calls
 * `placeVertex`, or `passGrading` if it sets `gl_Position` itself; either fills the flat inputs
 * that `finish` reads in the fragment shader.
 */
#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

// In `lampOffsets`, z = 60 gives 10 and -15: 10 m past the right row's lamp at 50, and 15 m short
// of the left row's at 75. `skyGradient` weighs the horizon by the fourth power of 1 - up, so at
// 0.5 only 0.0625 of it is left. `rolledOff` leaves colours up to 0.75 alone and bends the rest so
// that 1.25, where it cuts them off, lands on 1.25 - 0.5 * 0.5 = 1 with no kink. `finish` scales
// the fog by `coverage`, or the empty parts of a texture would be painted with haze.
const Source prelude = {.passed = R"(
flat PASS vec4 cHaze;   // the fog's colour, graded; the saturation
flat PASS vec3 cBlack;  // what the grading makes of black

const float lampSpacing = 50.0;
const float lampHeight = 8.5;
const vec2 lampX = vec2(5.2, -5.2);
const vec2 lampZ = vec2(0.0, 25.0);

// The fog is a low layer, so the steeper a look, the less of it lies in the way.
const float fogHeight = 11.0;

float saturate(float value)
{
    return clamp(value, 0.0, 1.0);
}

// How far along the road the nearest street lamp of the right and of the left row is.
vec2 lampOffsets(float z)
{
    return (fract((z - lampZ) * (1.0 / lampSpacing) + 0.5) - 0.5) * lampSpacing;
}

float lampPools(vec2 ground)
{
    vec2 across = (ground.x - lampX) * (1.0 / 11.0);
    vec2 along = lampOffsets(ground.y) * (1.0 / 17.0);
    vec2 pools = max(1.0 - across * across - along * along, 0.0);
    return dot(pools, pools);
}

// `beam` is the direction and the cosine of the cone's half angle.
float spotBeam(vec3 fromSpot, vec4 beam, float inverseRange)
{
    float reach = length(fromSpot) + 0.001;
    float cone = saturate((dot(fromSpot, beam.xyz) - beam.w * reach) / (reach - beam.w * reach));
    return cone * cone * saturate(1.0 - reach * inverseRange) / (5.0 + 0.012 * reach * reach);
}

vec3 skyGradient(vec3 zenith, vec3 horizon, float up)
{
    float low = 1.0 - saturate(up);
    low *= low;
    return mix(zenith, horizon, low * low);
}

float grazing(float facing)
{
    float edge = 1.0 - saturate(facing);
    edge *= edge;
    return edge * edge;
}

// A cheap stand-in for pow(alignment, sharpness).
float highlight(float alignment, float sharpness)
{
    return grazing((1.0 - alignment) * sharpness * 0.25);
}

// Bright colours roll off instead of clipping.
vec3 rolledOff(vec3 color)
{
    color = min(color, 1.25);
    vec3 over = max(color - 0.75, 0.0);
    return color - over * over;
}
)",

                        .vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uEye;
uniform float uTime;
uniform vec4 uColor;

uniform vec3 uToSun;
uniform vec3 uSunlight;
uniform vec3 uAmbientSky;
uniform vec3 uReflectedZenith;
uniform vec3 uReflectedHorizon;
uniform vec3 uToDisc;
uniform vec3 uDiscColor;
uniform vec4 uSpotPosition;  // w: 1 / range
uniform vec4 uSpotBeam;
uniform vec3 uSpotlight;
uniform vec3 uLamplight;

uniform float uFogDensity;
uniform vec4 uHaze;
uniform vec3 uBlack;
uniform vec3 uGain;  // of the grading; each shader works it into its colours

void passGrading()
{
    cHaze = uHaze;
    cBlack = uBlack;
}

vec3 placeVertex()
{
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(position, 1.0);
    passGrading();
    return position;
}

vec3 lightOnLevelGround()
{
    return uAmbientSky + uSunlight * saturate(uToSun.y * 0.9 + 0.1);
}
)",

                        .fragment = R"(
uniform sampler2D uTexture;
out vec4 fragment;

// `color` is already multiplied by `coverage`, as a texture's is.
void finish(vec3 color, float coverage, float alpha, float visible)
{
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, cHaze.w);
    fragment = vec4(color * visible + mix(cHaze.rgb, cBlack, visible) * coverage, coverage) * alpha;
}
)"};

}  // namespace pellion::glsl
