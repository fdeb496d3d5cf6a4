/*
 * Filters or tints a whole picture: two fragment shaders share one vertex shader, which takes its
 * corners in clip space, and `uFlip` at -1 turns the picture upside down.
 */
#include "engine/render/shading/glsl.h"

namespace pellion::glsl {
namespace {

constexpr const char* passed = R"(
PASS vec2 vUv;
flat PASS vec2 cStep;
flat PASS vec4 cColor;
)";

// Nothing here fills in `cHaze` and `cBlack`, so the fragment shaders behind it must write
// `fragment` themselves and not call `finish`.
constexpr const char* vertex = R"(
uniform float uFlip;
uniform vec2 uStep;

void main()
{
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vUv = aPosition.xy * vec2(0.5, 0.5 * uFlip) + 0.5;
    cStep = uStep;
    cColor = uColor;
}
)";

}  // namespace

// The weights add up to 0.34 + 2 * 0.24 + 2 * 0.09 = 1, which keeps the brightness. One pass blurs
// along `uStep` only.
const Source blur = {passed, vertex, R"(
void main()
{
    fragment = texture(uTexture, vUv) * 0.34;
    fragment += (texture(uTexture, vUv - cStep) + texture(uTexture, vUv + cStep)) * 0.24;
    fragment += (texture(uTexture, vUv - cStep * 2.0) + texture(uTexture, vUv + cStep * 2.0)) * 0.09;
}
)"};

const Source copy = {passed, vertex, R"(
void main()
{
    fragment = texture(uTexture, vUv) * cColor;
}
)"};

}  // namespace pellion::glsl
