/*
 * Draws the objects of the scene: `surface` serves lit, unlit, lettering and backdrop materials,
 * told apart by defines, and `flat` draws plain glows. Most of the light is worked out per vertex
 * in `litColor`, rooted to a screen colour and handed on in `vShade`, which the fragment shader
 * multiplies by the texture. With GLOSSY or EMISSION_MAP the fragment shader squares that product
 * again, since mirrored and emitted light must be added as light, and takes the root afterwards.
 * `litColor` also fills the outputs that GLOSSY declares, and UNLIT and BACKDROP do not call it,
 * so GLOSSY goes with neither.
 */
#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

// Positions are relative to the eye, so a normal with a positive dot product points away; it is
// flipped only if `uSides.x` is 1. REFLECTED writes `vUv`, which needs TEXTURED, EMISSION_MAP or
// SHINE to be declared. Shininess counts by its fourth power: 0.5 gives 0.0625 and a glint of
// sharpness 4 + 90 * 0.0625 = 9.6, while 1 gives 94. CUTOUT divides by alpha to undo the
// multiplied colours and make the coverage 1. BACKDROP hands on the inverse of its fog, and holds
// z just short of w, so that the far plane cannot cut it off.
const Source surface = {.passed = R"(
PASS vec4 vShade;
PASS float vFog;
#if defined(TEXTURED) || defined(EMISSION_MAP) || defined(SHINE)
PASS vec2 vUv;
#endif
#ifdef EMISSION_MAP
flat PASS vec3 cEmission;
#endif
#ifdef GLOSSY
PASS vec4 vBounce;  // the mirrored look; how sharp the mirror is
PASS vec3 vMirroredSky;
PASS vec3 vGlint;
flat PASS vec3 cToSun;
#endif
)",

                        .vertex = R"(
uniform mat4 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform vec2 uSides;  // 1 when double-sided; 1 when opaque
uniform vec2 uGloss;  // shininess, metallic
uniform vec3 uSpecular;
uniform vec4 uRim;  // colour, power

vec3 squared(vec3 color)
{
    return color * color;
}

vec3 litColor(vec3 albedo, vec3 position)
{
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    normal *= dot(normal, position) * uSides.x > 0.0 ? -1.0 : 1.0;

    // A little stronger from one side, so that shapes still read when there is no sun.
    vec3 light = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
    light *= 1.0 - 0.12 * normal.x - 0.2 * normal.z;
    vec3 sunlight = uSunlight * saturate(dot(normal, uToSun) * 0.9 + 0.1);
    light += sunlight;

#ifdef NIGHT_LIGHTS
    vec3 world = position + uEye;
    light += uLamplight * lampPools(world.xz) * saturate(1.0 - world.y / lampHeight) * (0.55 + 0.3 * normal.y);
    vec3 fromSpot = position - uSpotPosition.xyz;
    float towardSpot = 0.5 - 0.4 * dot(uSpotBeam.xyz, normal);
    light += uSpotlight * spotBeam(fromSpot, uSpotBeam, uSpotPosition.w) * towardSpot;
#endif
    vec3 color = albedo * light;

#ifdef GLOSSY
    vec3 look = normalize(position);
    float facing = -dot(look, normal);
    float gloss = uGloss.x * uGloss.x;
    vBounce = vec4(look + 2.0 * facing * normal, gloss * gloss);

    // A clear coat takes on some of the paint's hue, which keeps colours saturated.
    vec3 coat = (0.03 + 0.25 * albedo + 0.3 * grazing(facing)) * gloss;
    vec3 reflectance = (coat + albedo * uGloss.y * 0.8) * uSpecular;
    vec3 ground = uAmbientGround * 0.45;
    color = color * (1.0 - 0.65 * uGloss.y) + ground * reflectance;
    vMirroredSky = max(skyGradient(uReflectedZenith, uReflectedHorizon, vBounce.y) - ground, 0.0) * reflectance;

    // Without a sun, the brightest part of the sky still leaves a sheen.
    vGlint = (sunlight + uAmbientSky * 0.3) * gloss * mix(vec3(0.9), albedo * 2.0 + 0.3, uGloss.y) * uSpecular;
    cToSun = uToSun;
    color += squared(uRim.rgb) * pow(max(1.0 - abs(facing), 0.001), uRim.a);
#endif
    return color;
}

void main()
{
    vec3 position = placeVertex();
    vFog = gl_Position.w * uFogDensity;
#ifdef REFLECTED
    // By the tangents of the angles off straight back: the picture spans 20 degrees each way (art/pictures/mirrors.py).
    // The look is tipped down by a tenth, as a rider sets a mirror to see the road rather than the sky.
    vec3 bounce = reflect(normalize(position), normalize(mat3(uNormalMatrix) * aNormal));
    vUv = clamp(vec2(0.5, 0.64) - 1.4 * bounce.xy / max(-bounce.z, 0.25), 0.0, 1.0);
#elif defined(TEXTURED) || defined(EMISSION_MAP) || defined(SHINE)
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef EMISSION_MAP
    cEmission = uEmission * uGain;
    vec3 emission = vec3(0.0);
#else
    vec3 emission = uEmission * aColor.rgb;
#endif
#ifdef REFLECTED
    vec3 albedo = uColor.rgb;  // a model shades its glass as a stand-in for the picture
#else
    vec3 albedo = aColor.rgb * uColor.rgb;
#endif

#if defined(UNLIT)
    vec3 color = max(albedo, emission);
#elif defined(BACKDROP)
    vec3 light = min(uAmbientSky + uSunlight * 0.55, 1.0);
    vec3 color = sqrt(mix(squared(albedo) * light, uReflectedHorizon, 0.14) + squared(emission));
    vFog = (normalize(position).y * 1.6 + 0.006) / max(fogHeight * uFogDensity, 1e-6);
    // Thick fog must hide it too, or it would stand out behind nearer scenery that is already lost.
    vFog /= 1.0 + max(vFog, 0.0) * 9000.0 * uFogDensity * uFogDensity;
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);
#else
    vec3 color = sqrt(litColor(squared(albedo), position) + squared(emission));
    // Lamps carry further through fog than what they light.
    vFog *= 1.0 - 0.55 * saturate(max(emission.r, emission.b));
#endif
    vShade = vec4(color * uGain, max(aColor.a * uColor.a, uSides.y));
}
)",

                        .fragment = R"(
uniform sampler2D uEmissionMap;
uniform float uCutoff;
uniform float uShine;

void main()
{
#ifdef TEXTURED
    vec4 paint = texture(uTexture, vUv);
#else
    vec4 paint = vec4(1.0);
#endif
#ifdef LETTERING
    paint = vec4(saturate((paint.a - 0.5) / max(fwidth(paint.a), 0.001) + 0.5));
#endif
#ifdef CUTOUT
    if (paint.a < uCutoff) discard;
    paint /= paint.a;
#endif
    vec3 color = vShade.rgb * paint.rgb;
    float alpha = vShade.a;
    float fog = vFog;

#if defined(GLOSSY) || defined(EMISSION_MAP)
    color *= color;
#ifdef GLOSSY
    vec3 bounce = normalize(vBounce.xyz);
    vec3 mirrored = vMirroredSky * saturate(0.5 + bounce.y * (1.0 + 14.0 * vBounce.w));
    // Metal takes the colour of its texture; a glint does not.
    mirrored = mirrored * (0.25 + 0.75 * paint.rgb) + vGlint * highlight(dot(bounce, cToSun), 4.0 + 90.0 * vBounce.w);
    color += mirrored * paint.a;
    alpha = min(alpha * (1.0 + 2.0 * mirrored.g), 1.0);
#endif
#ifdef EMISSION_MAP
    vec3 emission = cEmission * texture(uEmissionMap, vUv).rgb;
    color += emission * emission;
    fog *= 1.0 - 0.55 * saturate(max(emission.r, emission.b));
#endif
    color = sqrt(max(color, 0.0));
#endif

#if defined(BACKDROP)
    fog = 1.0 / max(fog, 0.001);
#elif !defined(UNLIT)
    color = rolledOff(color);
#endif
#ifdef SHINE
    color += paint.a * saturate(1.0 - 8.0 * abs(vUv.x + 0.2 * vUv.y - mix(-0.15, 1.35, uShine)));
#endif
    finish(color, paint.a, alpha, exp2(-fog));
}
)"};

// The colour is multiplied by its alpha, as the output of `finish` is, so both blend alike: (1,
// 0.5, 0) at alpha 0.5 goes out as (0.5, 0.25, 0, 0.5). `placeVertex` is called for `gl_Position`
// alone and its result is dropped. Since `finish` is not called, neither fog nor grading touches a
// glow, and setting `uHaze` or `uGain` changes nothing here.
const Source flat = {.passed = "flat PASS vec4 cColor;",

                     .vertex = R"(
void main()
{
    placeVertex();
    cColor = vec4(uColor.rgb * uColor.a, uColor.a);
}
)",

                     .fragment = R"(
void main()
{
    fragment = cColor;
}
)"};

}  // namespace pellion::glsl
