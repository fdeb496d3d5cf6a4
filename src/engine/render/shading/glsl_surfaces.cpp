#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

const char* const meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main()
{
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
#ifdef BEYOND_FAR_PLANE
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);
#endif
}
)";

const char* const fragmentPrelude = R"(
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uToSun;
uniform vec3 uSunlight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uReflectedZenith;
uniform vec3 uReflectedHorizon;
uniform vec4 uSpotPosition;   // w: 1 / range
uniform vec4 uSpotDirection;  // w: cosine of the cone's half angle
uniform vec3 uSpotlight;
uniform vec3 uLamplight;
uniform vec4 uFog;            // colour, density
uniform mat4 uGrade;
uniform float uSolid;         // 0 for a surface that only adds light
uniform float uLeastAlpha;    // 1 for an opaque surface
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragment;

const float lampSpacing = 50.0;
const float lampHeight = 8.5;
const vec2 lampX = vec2(5.2, -5.2);
const vec2 lampZ = vec2(0.0, 25.0);

float saturate(float value)
{
    return clamp(value, 0.0, 1.0);
}

// A little stronger from one side, so that shapes still read when there is no sun.
vec3 ambientLight(vec3 normal)
{
    vec3 light = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
    return light * (1.0 - 0.12 * normal.x - 0.2 * normal.z);
}

// How far along the road the nearest street lamp of the right and of the left row is.
vec2 lampOffsets(float z)
{
    return (fract((z - lampZ) / lampSpacing + 0.5) - 0.5) * lampSpacing;
}

vec3 nightLights(vec3 position, vec3 normal)
{
    vec3 world = position + uEye;
    vec2 across = (world.x - lampX) / 11.0;
    vec2 along = lampOffsets(world.z) / 17.0;
    vec2 pools = max(1.0 - across * across - along * along, 0.0);
    float lamps = dot(pools, pools) * saturate(1.0 - world.y / lampHeight) * (0.65 + 0.35 * normal.y);

    vec3 fromSpot = position - uSpotPosition.xyz;
    float reach = length(fromSpot) + 0.001;
    fromSpot /= reach;
    float cone = saturate((dot(fromSpot, uSpotDirection.xyz) - uSpotDirection.w) / (1.0 - uSpotDirection.w));
    float spot = cone * cone * saturate(1.0 - reach * uSpotPosition.w) / (5.0 + 0.012 * reach * reach);
    return uLamplight * lamps + uSpotlight * spot * saturate(0.6 - 0.4 * dot(fromSpot, normal));
}

vec3 reflectedSky(float up)
{
    float low = 1.0 - saturate(up);
    return mix(uReflectedZenith, uReflectedHorizon, low * low * low);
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
    float lobe = saturate(1.0 - (1.0 - alignment) * sharpness * 0.25);
    lobe *= lobe;
    return lobe * lobe;
}

// Bright colours roll off instead of clipping.
vec3 shown(vec3 light)
{
    vec3 color = min(sqrt(light), 1.25);
    vec3 over = max(color - 0.75, 0.0);
    return color - over * over;
}

float visibility(float reach)
{
    return exp2(-reach * uFog.a);
}

// The fog is a low layer, so the steeper a look, the less of it lies in the way.
float skyVisibility(float up)
{
    return visibility(11.0 / max(up, 0.0001));
}

void finish(vec3 color, float alpha, float visible)
{
    alpha = max(alpha, uLeastAlpha);
    color = mix(uFog.rgb * uSolid, color, visible);
    fragment = vec4((uGrade * vec4(color, uSolid)).rgb * alpha, alpha);
}

vec4 texel(vec2 uv)
{
#ifdef TEXTURED
    vec4 weighted = texture(uTexture, uv);
    return vec4(weighted.rgb / max(weighted.a, 0.004), weighted.a);
#else
    return vec4(1.0);
#endif
}
)";

const char* const lit = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec2 uFaceSigns;
uniform vec3 uEmission;
uniform sampler2D uEmissionMap;
uniform vec2 uGloss;  // shininess, metallic
uniform vec3 uSpecular;
uniform vec4 uRim;    // colour, power
uniform float uCutoff;

void main()
{
    vec4 paint = vColor * texel(vUv);
    float alpha = paint.a * uColor.a;
#ifdef CUTOUT
    if (alpha < uCutoff) discard;
    alpha = 1.0;
#endif
    vec3 albedo = paint.rgb * uColor.rgb;
    albedo *= albedo;

    vec3 normal = normalize(vNormal) * (gl_FrontFacing ? uFaceSigns.x : uFaceSigns.y);
    float reach = length(vPosition);
    float sunward = saturate(dot(normal, uToSun) * 0.9 + 0.1);
    vec3 light = ambientLight(normal) + uSunlight * sunward;
#ifdef NIGHT_LIGHTS
    light += nightLights(vPosition, normal);
#endif
    vec3 color = albedo * light;

#ifdef GLOSSY
    vec3 look = vPosition / reach;
    float facing = -dot(look, normal);
    vec3 bounce = look + 2.0 * facing * normal;
    float gloss = uGloss.x * uGloss.x;
    float aboveHorizon = saturate(0.5 + bounce.y * (1.0 + 14.0 * gloss * gloss));
    vec3 surroundings = mix(uAmbientGround * 0.45, reflectedSky(bounce.y), aboveHorizon);
    // A clear coat takes on some of the paint's hue, which keeps colours saturated.
    vec3 coat = (0.025 + 0.2 * albedo + 0.4 * grazing(facing)) * gloss;
    vec3 mirrored = surroundings * (coat + albedo * uGloss.y * 0.8);
    float glint = highlight(dot(bounce, uToSun), 4.0 + 90.0 * gloss * gloss) * gloss;
    mirrored += uSunlight * glint * sunward * mix(vec3(0.9), albedo * 2.0 + 0.3, uGloss.y);
    color = color * (1.0 - 0.65 * uGloss.y) + mirrored * uSpecular;
    alpha = min(alpha * (1.0 + 2.0 * mirrored.g), 1.0);
#ifdef RIM
    color += uRim.rgb * uRim.rgb * pow(max(1.0 - abs(facing), 0.001), uRim.a);
#endif
#endif

#ifdef EMISSION_MAP
    vec3 emission = uEmission * texture(uEmissionMap, vUv).rgb;
#else
    vec3 emission = uEmission * paint.rgb;
#endif
    // Lamps and windows carry further through fog than what they light.
    float piercing = 1.0 - 0.55 * saturate(max(emission.r, emission.b));
    finish(shown(color + emission * emission), alpha, visibility(reach * piercing));
}
)";

const char* const unlit = R"(
in vec3 vPosition;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uEmission;
uniform float uCutoff;
uniform float uShine;

void main()
{
    vec4 paint = vColor * texel(vUv);
    vec4 color = paint * vec4(max(uColor.rgb, uEmission), uColor.a);
#ifdef CUTOUT
    if (color.a < uCutoff) discard;
    color.a = 1.0;
#endif
#ifdef SHINE
    color.rgb += saturate(1.0 - 8.0 * abs(vUv.x + 0.2 * vUv.y - mix(-0.15, 1.35, uShine)));
#endif
    finish(color.rgb, color.a, visibility(length(vPosition)));
}
)";

const char* const flat = R"(
void main()
{
    fragment = vec4(uColor.rgb * uColor.a, uColor.a);
}
)";

}  // namespace pellion::glsl
