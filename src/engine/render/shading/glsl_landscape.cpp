#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

// Every pattern along z repeats within the 400 m at which the eye's position is wrapped.
const char* const road = R"(
in vec3 vPosition;
uniform vec3 uAsphalt;
uniform vec4 uDust;
uniform float uWetness;
uniform float uTwoWay;

const float laneWidth = 3.5;
const float dashPeriod = 12.5;

// The share of a pixel that a painted line covers; lines thinner than a pixel fade instead of flickering.
float line(float offset, float halfWidth, float pixel)
{
    return saturate((min(offset + pixel * 0.5, halfWidth) - max(offset - pixel * 0.5, -halfWidth)) / pixel);
}

void main()
{
    vec3 world = vPosition + uEye;
    float reach = length(vPosition);
    vec2 pixel = fwidth(world.xz) + 0.0001;
    float side = abs(world.x);

    // Stretched along the road, the grain reads as speed, and the billows as wear.
    vec3 noise = texture(uTexture, world.xz * vec2(0.11, 0.02)).rgb;
    float inLane = abs(fract(side / laneWidth) - 0.5) * laneWidth;
    float wheelTrack = smoothstep(0.6, 0.0, abs(inLane - 0.85));
    float shoulder = saturate((side - 7.0) * 8.0);
    vec3 albedo = uAsphalt * (0.86 + 0.17 * noise.r + 0.13 * noise.b - 0.075 * wheelTrack + 0.09 * shoulder);

    float dash = line(abs(fract(world.z / dashPeriod) - 0.5) * dashPeriod, 2.25, pixel.y);
    dash = mix(dash, 0.36, saturate(pixel.y / dashPeriod * 2.0 - 0.5));
    float dashed = line(uTwoWay > 0.5 ? abs(side - laneWidth) : abs(abs(side - 1.75) - 1.75), 0.085, pixel.x);
    float white = dashed * dash + line(abs(side - 7.0), 0.09, pixel.x);
    float yellow = uTwoWay * line(abs(side - 0.16), 0.07, pixel.x);
    float wear = 0.8 + 0.2 * noise.b;
    albedo = mix(albedo, vec3(0.97, 0.97, 0.94), white * wear);
    albedo = mix(albedo, vec3(1.0, 0.78, 0.12), yellow * wear);

    float drift = side * 0.5 - 4.1 + noise.r * 1.6 + noise.b * 0.2 + (uDust.a - 1.0) * 1.4;
    albedo = mix(albedo, uDust.rgb, max(saturate(drift * 2.5), 0.14 * (1.0 - wheelTrack) * noise.r) * sqrt(uDust.a));

    vec3 light = uAmbientSky + uSunlight * saturate(uToSun.y * 0.9 + 0.1);
#ifdef NIGHT_LIGHTS
    light += nightLights(vPosition, vec3(0.0, 1.0, 0.0));
#endif
    vec3 color = albedo * albedo * light;

    vec3 bounce = vPosition * vec3(1.0, -1.0, 1.0) / reach;
    float sheen = grazing(bounce.y);
#ifdef WET
    float puddle = uWetness * (0.45 + 0.55 * smoothstep(0.38, 0.6, noise.r + 0.14 * wheelTrack));
    color = mix(color * (1.0 - 0.4 * puddle), reflectedSky(bounce.y), puddle * (0.04 + 0.55 * sheen));

    // Follow the mirrored look up to the lamps; ripples draw each one out into a streak.
    float rise = lampHeight / max(bounce.y, 0.02);
    vec2 aloft = world.xz + bounce.xz * rise;
    vec2 across = (aloft.x - lampX) / (0.7 + 0.012 * rise) + (noise.b - 0.5) * 0.9;
    vec2 streaks = max(1.0 - across * across, 0.0) * max(1.0 - abs(lampOffsets(aloft.y)) / 22.0, 0.0);
    color += uLamplight * dot(streaks, streaks) * puddle * 0.4;
#else
    color += uReflectedHorizon * sheen * sheen * 0.05;
#endif
    color += uSunlight * highlight(dot(bounce, uToSun), 14.0) * sheen * (0.1 + 0.16 * noise.b);
    finish(shown(color), 1.0, visibility(reach));
}
)";

const char* const water = R"(
in vec3 vPosition;
in vec4 vColor;
uniform vec3 uToDisc;
uniform vec3 uDiscColor;

void main()
{
    vec3 world = vPosition + uEye;
    float reach = length(vPosition);
    vec2 swell = sin(world.zx * vec2(0.31416, 0.45) + uTime * vec2(1.1, 0.8));
    vec3 noise = texture(uTexture, world.xz * vec2(0.02, 0.01) + swell * 0.006 + uTime * vec2(0.008, 0.002)).rgb;
    vec2 slope = vec2((noise.r - noise.g) * 1.3, (noise.r - 0.5) * 0.3) + swell * 0.025;
    vec3 bounce = reflect(vPosition / reach, normalize(vec3(slope.x, 1.0, slope.y)));
    bounce.y = abs(bounce.y);

    vec3 albedo = vColor.rgb * uColor.rgb * (0.82 + 0.36 * noise.r);
    albedo += 0.4 * smoothstep(0.7, 0.76, noise.r + 0.06 * swell.x);
    vec3 color = albedo * albedo * (uAmbientSky + uSunlight * saturate(uToSun.y * 0.9 + 0.1));
    color = mix(color, reflectedSky(bounce.y + 0.12), 0.04 + 0.3 * grazing(bounce.y));
    color += uDiscColor * uDiscColor * highlight(dot(bounce, uToDisc), 70.0) * (0.3 + noise.b);
    finish(shown(color), vColor.a * uColor.a, visibility(reach * 0.6));
}
)";

const char* const backdrop = R"(
in vec3 vPosition;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uEmission;

void main()
{
    vec4 paint = vColor * texel(vUv);
    vec3 albedo = paint.rgb * uColor.rgb;
    vec3 emission = paint.rgb * uEmission;
    vec3 light = min(uAmbientSky + uSunlight * 0.55, 1.0);
    vec3 color = sqrt(mix(albedo * albedo * light, uReflectedHorizon, 0.14) + emission * emission);
    finish(color, paint.a * uColor.a, skyVisibility(vPosition.y / length(vPosition) * 1.6 + 0.006));
}
)";

const char* const sky = R"(
in vec3 vLook;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToDisc;
uniform vec3 uDiscColor;
uniform vec2 uDisc;  // radius in radians, halo
uniform float uClouds;
uniform vec3 uCloudColor;
uniform vec3 uCloudShade;
uniform float uStars;
uniform float uExposure;

float scramble(vec2 cell)
{
    vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main()
{
    vec3 look = normalize(vLook);
    float up = max(look.y, 0.0);
    float low = 1.0 - up;
    low *= low;
    vec3 color = mix(uZenith, uHorizon, low * low);

#ifdef STARS
    vec2 chart = look.xz / (1.0 + up) * 110.0;
    float chance = scramble(floor(chart));
    float star = saturate(1.0 - length(fract(chart) - 0.25 - 0.5 * fract(chance * vec2(37.0, 91.0))) * 4.5);
    color += uStars * star * saturate(chance * 14.0 - 13.0) * saturate(up * 6.0) * 1.6;
#endif

    float fromDisc = distance(look, uToDisc);
    float halo = uDisc.y * (0.55 / (1.0 + 9.0 * fromDisc * fromDisc) + 0.8 / (1.0 + 160.0 * fromDisc * fromDisc));
    color = mix(color, uDiscColor, saturate(halo * 0.8));
    float disc = saturate((uDisc.x - fromDisc) * 350.0);
    color = mix(color, uDiscColor * 1.15 + 0.1, disc);

    vec2 noise = textureLod(uTexture, look.xz / (up + 0.22) * 0.17 + vec2(uTime * 0.0015, 0.31), 0.0).rg;
    float thickness = noise.r - mix(0.8, 0.15, uClouds);
    float cloud = smoothstep(0.0, 0.05 + 0.2 * uClouds * uClouds, thickness) * saturate(up * 12.0 - 0.2);
    float shade = saturate(0.2 + (noise.g - noise.r) * 4.0 + thickness * 1.3);
    color = mix(color, mix(uCloudColor, uCloudShade, shade) + uDiscColor * halo * 0.25, cloud * 0.94);

    finish(color * uExposure, 1.0, max(skyVisibility(up), disc * 0.85 * saturate(up * 60.0)));
}
)";

}  // namespace pellion::glsl
