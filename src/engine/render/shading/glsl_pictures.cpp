#include "engine/render/shading/glsl.h"

namespace pellion::glsl {

const char* const screenVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uUnproject;
uniform float uFlip;
out vec3 vLook;
out vec2 vUv;

void main()
{
    vLook = (uUnproject * vec4(aCorner, 0.0, 1.0)).xyz;
    vUv = aCorner * vec2(0.5, 0.5 * uFlip) + 0.5;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

const char* const blur = R"(
in vec2 vUv;
uniform vec2 uStep;

void main()
{
    fragment = texture(uTexture, vUv) * 0.34;
    fragment += (texture(uTexture, vUv - uStep) + texture(uTexture, vUv + uStep)) * 0.24;
    fragment += (texture(uTexture, vUv - uStep * 2.0) + texture(uTexture, vUv + uStep * 2.0)) * 0.09;
}
)";

const char* const copy = R"(
in vec2 vUv;

void main()
{
    fragment = texture(uTexture, vUv) * uColor;
}
)";

}  // namespace pellion::glsl
