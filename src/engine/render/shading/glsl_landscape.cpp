/*
 * Holds the GLSL of the road, the water and the sky, which lean on the prelude's helpers and end
 * in its `finish`. Vertex shaders gather uniforms into flat inputs, and fragment shaders mix those
 * with the noise in `uTexture`. Road and water add up light and take a square root last, so they
 * multiply light by the gain squared; the sky stays in screen colours and takes it once. Along 400
 * m the road fits 32 dash periods of 12.5 m, 8 lamp spacings of 50 m and 8 repeats of the noise.
 * Dashes too fine to draw become their mean, 4.5 / 12.5 = 0.36.
 */
#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

// Every pattern along z repeats within the 400 m at which the eye's position is wrapped.
const Source road = {.passed = R"(
PASS vec4 vPosition;  // w: fog
PASS vec2 vGround;
flat PASS vec4 cAsphalt;  // w: 1 on a two-way road
flat PASS vec4 cDust;
flat PASS vec3 cDaylight;
flat PASS vec4 cHorizon;  // w: wetness
flat PASS vec3 cZenith;
flat PASS vec3 cLamplight;
flat PASS vec3 cSpotlight;
PASS vec4 vFromSpot;  // w: 1 / range
flat PASS vec4 cSpotBeam;
)",

                     .vertex = R"(
uniform vec3 uAsphalt;
uniform vec4 uDust;
uniform float uWetness;
uniform float uTwoWay;

void main()
{
    vec3 position = placeVertex();
    vec3 gain = uGain * uGain;
    vPosition = vec4(position, gl_Position.w * uFogDensity);
    vGround = position.xz + uEye.xz;
    cAsphalt = vec4(uAsphalt, uTwoWay);
    cDust = uDust;
    cDaylight = lightOnLevelGround() * gain;
    cHorizon = vec4(uReflectedHorizon * gain, uWetness);
    cZenith = uReflectedZenith * gain;
    cLamplight = uLamplight * gain;
    cSpotlight = uSpotlight * gain * 0.9;
    vFromSpot = vec4(position - uSpotPosition.xyz, uSpotPosition.w);
    cSpotBeam = uSpotBeam;
}
)",

                     .fragment = R"(
const float laneWidth = 3.5;
const float dashPeriod = 12.5;

// The share of a pixel that a painted line covers; lines thinner than a pixel fade instead of flickering.
float line(float offset, float halfWidth, float perPixel)
{
    return saturate(min(halfWidth - abs(offset), 2.0 * halfWidth - 0.5 / perPixel) * perPixel + 0.5);
}

void main()
{
    vec2 perPixel = 1.0 / (fwidth(vGround) + 0.0001);
    float side = abs(vGround.x);

    // Stretched along the road, the grain reads as speed, and the billows as wear. Far off, both would only flicker.
    vec3 noise = textureLod(uTexture, vGround * vec2(0.11, 0.02), 0.0).rgb;
    noise.b = mix(0.5, noise.b, saturate(perPixel.y * 0.2));
    noise.r = mix(0.45, noise.r, saturate(perPixel.y * 1.5));
    float inLane = abs(fract(side * (1.0 / laneWidth)) - 0.5) * laneWidth;
    float wheelTrack = saturate(1.15 - abs(inLane - 0.85) * 2.0);
    float shoulder = saturate((side - 7.0) * 8.0);
    vec3 albedo = cAsphalt.rgb * (0.86 + 0.17 * noise.r + 0.13 * noise.b - 0.06 * wheelTrack + 0.09 * shoulder);

    float dash = line((fract(vGround.y * (1.0 / dashPeriod)) - 0.5) * dashPeriod, 2.25, perPixel.y);
    dash = mix(0.36, dash, saturate(perPixel.y * dashPeriod * 0.5 - 0.5));
    bool middle = side < 1.75;
    bool edge = side > 5.25;
    bool doubleLine = middle && cAsphalt.w > 0.5;
    float centre = edge ? 7.0 : (middle ? 0.17 * cAsphalt.w : laneWidth);
    float painted = line(side - centre, 0.085, perPixel.x) * (edge || doubleLine ? 1.0 : dash);
    albedo = mix(albedo, doubleLine ? vec3(1.0, 0.78, 0.12) : vec3(0.97, 0.97, 0.94), painted * (0.82 + 0.18 * noise.b));

    float drift = side * 0.5 - 5.5 + noise.r * 1.6 + noise.b * 0.2 + cDust.a * 1.4;
    float dust = max(saturate(drift * 2.5), 0.14 * (1.0 - wheelTrack) * noise.r) * saturate(cDust.a * 2.0);
    albedo = mix(albedo, cDust.rgb, dust);

    vec3 light = cDaylight;
#ifdef NIGHT_LIGHTS
    light += cLamplight * lampPools(vGround) + cSpotlight * spotBeam(vFromSpot.xyz, cSpotBeam, vFromSpot.w);
#endif
    vec3 color = albedo * albedo * light;

#ifdef WET
    vec3 bounce = normalize(vPosition.xyz) * vec3(1.0, -1.0, 1.0);
    float puddle = cHorizon.w * (0.45 + 0.55 * saturate((noise.r + 0.14 * wheelTrack - 0.42) * 7.0));
    vec3 sky = skyGradient(cZenith, cHorizon.rgb, bounce.y);
    color = mix(color * (1.0 - 0.6 * puddle), sky, puddle * (0.03 + 0.6 * grazing(bounce.y)));

    // Follow the mirrored look up to the lamps; ripples draw each one out into a streak.
    float rise = lampHeight / max(bounce.y, 0.02);
    vec2 aloft = vGround + bounce.xz * rise;
    vec2 across = (aloft.x - lampX) / (1.5 + 0.022 * rise) + (noise.b - 0.5) * 0.35;
    vec2 streaks = max(1.0 - across * across, 0.0) * max(1.0 - abs(lampOffsets(aloft.y)) * 0.035, 0.0);
    color += (cLamplight + cLamplight.r * 0.4) * dot(streaks, streaks) * cHorizon.w * 0.4 * grazing(bounce.y);
#endif
    finish(rolledOff(sqrt(color)), 1.0, 1.0, exp2(-vPosition.w));
}
)"};

// `uTime` starts over after 3600 s, and by then the four terms of `vWaves` have moved on by 36, 9,
// 630 and 450, all whole numbers, so no jump shows; a new speed must keep to that. Each swell is a
// triangle wave from -1 to 1. Far off, where one pixel spans much of the noise, `nearness` fades
// it to an even 0.45 instead of letting it flicker. A steep slope can mirror a look to below the
// horizon, hence the `abs` on `bounce.y`. Without a disc in the sky `uDiscColor` is black, and the
// glitter vanishes whatever `uToDisc` holds.
const Source water = {.passed = R"(
PASS vec4 vPosition;  // w: fog
PASS vec4 vShade;
PASS vec4 vWaves;  // where to read the noise; the phases of two swells
flat PASS vec3 cDaylight;
flat PASS vec3 cHorizon;
flat PASS vec3 cZenith;
flat PASS vec3 cToDisc;
flat PASS vec3 cGlitter;
)",

                      .vertex = R"(
void main()
{
    vec3 position = placeVertex();
    vec2 ground = position.xz + uEye.xz;
    vec3 gain = uGain * uGain;
    vPosition = vec4(position, gl_Position.w * uFogDensity * 0.6);
    vShade = aColor * uColor;
    vWaves = vec4(ground * vec2(0.02, 0.01), ground.yx * vec2(0.05, 0.07)) + uTime * vec4(0.01, 0.0025, 0.175, 0.125);
    cDaylight = lightOnLevelGround() * gain;
    cHorizon = uReflectedHorizon * gain;
    cZenith = uReflectedZenith * gain;
    cToDisc = uToDisc;
    cGlitter = uDiscColor * uDiscColor;
}
)",

                      .fragment = R"(
void main()
{
    vec2 swell = abs(fract(vWaves.zw) - 0.5) * 4.0 - 1.0;
    float nearness = saturate(0.012 / (fwidth(vWaves.x) + fwidth(vWaves.y) + 1e-6));
    vec3 noise = mix(vec3(0.45), textureLod(uTexture, vWaves.xy + swell * 0.006, 0.0).rgb, nearness);
    vec2 slope = vec2((noise.r - noise.g) * 1.3, (noise.r - 0.5) * 0.3) + swell * 0.025;
    vec3 bounce = reflect(normalize(vPosition.xyz), normalize(vec3(slope.x, 1.0, slope.y)));
    bounce.y = abs(bounce.y);

    vec3 albedo = vShade.rgb * (0.82 + 0.36 * noise.r) + 0.4 * saturate((noise.r + 0.06 * swell.x - 0.7) * 16.0);
    vec3 color = albedo * albedo * cDaylight;
    color = mix(color, skyGradient(cZenith, cHorizon, bounce.y + 0.12), 0.04 + 0.3 * grazing(bounce.y));
    color += cGlitter * highlight(dot(bounce, cToDisc), 70.0) * (0.3 + noise.b);
    finish(rolledOff(sqrt(color)), 1.0, vShade.a, exp2(-vPosition.w));
}
)"};

// The corners are already in clip space, and z = w puts them on the far plane. `placeVertex` is
// not used, so `passGrading` must be called here, or `finish` would read unset inputs. Stars sit
// in cells of a chart: a centre lies between 0.25 and 0.75 and the radius is 1 / 4.5 = 0.22, so
// none is cut off at a cell's edge, and only a `chance` above 13 / 14 shows. Cover moves the
// clouds' threshold from 0.8 down to 0.15. A look that rises by 0.5 passes 11 / 0.5 = 22 m of fog;
// `up` stays above 0 for that division.
const Source sky = {.passed = R"(
PASS vec3 vLook;
flat PASS vec4 cZenith;      // w: stars
flat PASS vec4 cHorizon;     // w: fog
flat PASS vec4 cToDisc;      // w: its radius in radians
flat PASS vec4 cDiscColor;   // w: halo
flat PASS vec4 cCloudColor;  // w: cover
flat PASS vec4 cCloudShade;  // w: drift
)",

                    .vertex = R"(
uniform mat4 uUnproject;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec2 uDisc;
uniform float uClouds;
uniform vec3 uCloudColor;
uniform vec3 uCloudShade;
uniform float uStars;
uniform float uExposure;

void main()
{
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    passGrading();
    vec3 gain = uGain * uExposure;
    vLook = (uUnproject * vec4(aPosition.xy, 0.0, 1.0)).xyz;
    cZenith = vec4(uZenith * gain, uStars);
    cHorizon = vec4(uHorizon * gain, uFogDensity * fogHeight);
    cToDisc = vec4(uToDisc, uDisc.x);
    cDiscColor = vec4(uDiscColor * gain, uDisc.y);
    cCloudColor = vec4(uCloudColor * gain, uClouds);
    cCloudShade = vec4(uCloudShade * gain, uTime / 600.0);
}
)",

                    .fragment = R"(
float scramble(vec2 cell)
{
    vec2 mixed = fract(cell * vec2(0.3719, 0.7331));
    return fract((mixed.x * 41.3 + mixed.y * 17.9 + 3.1) * (mixed.x * 7.7 + mixed.y * 29.3 + 5.3));
}

void main()
{
    vec3 look = normalize(vLook);
    float up = max(look.y, 0.0001);
    vec3 color = skyGradient(cZenith.rgb, cHorizon.rgb, up);

#ifdef STARS
    vec2 chart = look.xz / (1.0 + up) * 110.0;
    float chance = scramble(floor(chart));
    float star = saturate(1.0 - length(fract(chart) - 0.25 - 0.5 * fract(chance * vec2(371.0, 913.0))) * 4.5);
    color += cZenith.w * star * saturate(chance * 14.0 - 13.0) * saturate(up * 6.0) * 1.6;
#endif

    float fromDisc = distance(look, cToDisc.xyz);
    float halo = cDiscColor.w * (0.55 / (1.0 + 9.0 * fromDisc * fromDisc) + 0.8 / (1.0 + 160.0 * fromDisc * fromDisc));
    color = mix(color, cDiscColor.rgb, saturate(halo * 0.8));
    float disc = saturate((cToDisc.w - fromDisc) * 350.0);
    color = mix(color, cDiscColor.rgb * 1.25, disc);

    float cover = cCloudColor.w;
    vec2 noise = textureLod(uTexture, look.xz * (0.2 / (up + 0.16)) + vec2(cCloudShade.w, 0.31), 0.0).rg;
    float thickness = noise.r - mix(0.8, 0.15, cover);
    float cloud = saturate(thickness / (0.03 + 0.16 * cover * cover)) * saturate(up * 12.0 - 0.2);
    float shade = saturate(0.2 + (noise.g - noise.r) * 4.0 + thickness * 1.3);
    color = mix(color, mix(cCloudColor.rgb, cCloudShade.rgb, shade) + cDiscColor.rgb * halo * 0.25, cloud * 0.94);

    finish(color, 1.0, 1.0, max(exp2(-cHorizon.w / up), disc * 0.85 * saturate(up * 60.0)));
}
)"};

}  // namespace pellion::glsl
