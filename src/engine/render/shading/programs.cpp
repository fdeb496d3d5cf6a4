/*
 * Builds GPU programs from the GLSL sources on first use, keeps one for each pair of shader and
 * features, and draws the bare shapes that shaders covering the target run over. `program` looks
 * in `programs` and has `assemble` join the text on a miss. `coverTarget` and `coverPolygon` only
 * draw, so the caller must first put a program in use and set its uniforms and state.
 */
#include "engine/render/shading/programs.h"

#include "engine/render/gpu/geometry.h"
#include "engine/render/shading/glsl.h"

#include <array>

namespace pellion::shading {
namespace {

/// In the order of `Feature`.
constexpr std::array featureNames = {"TEXTURED", "EMISSION_MAP", "GLOSSY", "CUTOUT",   "NIGHT_LIGHTS",
                                     "WET",      "SHINE",        "STARS",  "REFLECTED"};

// A map's entries stay in place when others are added, so references from `program` hold until
// `releasePrograms`.
std::map<std::pair<Shader, unsigned>, gpu::Program> programs;

const glsl::Source& sourceOf(Shader shader)
{
    switch (shader) {
    case Shader::Road: return glsl::road;
    case Shader::Water: return glsl::water;
    case Shader::Sky: return glsl::sky;
    case Shader::Glow: return glsl::flat;
    case Shader::Blur: return glsl::blur;
    case Shader::Copy: return glsl::copy;
    // Lit, Unlit, Lettering and Backdrop share this source; the defines from `assemble` tell them
    // apart.
    default: return glsl::surface;
    }
}

gpu::Program assemble(Shader shader, unsigned features)
{
    std::string defines;
    if (shader == Shader::Unlit)
        defines = "#define UNLIT\n";
    else if (shader == Shader::Lettering)
        defines = "#define UNLIT\n#define LETTERING\n";
    else if (shader == Shader::Backdrop)
        defines = "#define BACKDROP\n";
    // Features of 5, binary 101, define TEXTURED and GLOSSY. The names must keep the order of the
    // bits.
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit)
        if (features & (1u << bit))
            defines += std::string("#define ") + featureNames[bit] + "\n";
    const glsl::Source& source = sourceOf(shader);
    // The defines come first because the `#ifdef`s below read them. Both stages get the same text,
    // so what one passes on matches what the other takes in.
    const std::string shared = defines + glsl::prelude.passed + source.passed;
    return {"#define PASS out\n" + shared + glsl::prelude.vertex + source.vertex,
            "#define PASS in\n" + shared + glsl::prelude.fragment + source.fragment};
}

}  // namespace

gpu::Program& program(Shader shader, unsigned features)
{
    auto found = programs.find({shader, features});
    if (found == programs.end())
        found = programs.emplace(std::pair(shader, features), assemble(shader, features)).first;
    return found->second;
}

// Afterwards no reference or pointer from `program` may be used, including those a
// `SurfacePainter` has gathered in `prepared_`.
void releasePrograms()
{
    programs.clear();
}

void coverTarget()
{
    static gpu::Geometry triangle(sizeof(Vec2), {{2}});
    if (!triangle.isUploaded()) {
        // One triangle twice as wide and high as the target; clipping trims it to the square, with
        // no diagonal seam where pixels would be shaded twice.
        const std::array<Vec2, 3> corners = {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)};
        triangle.upload(std::as_bytes(std::span(corners)));
    }
    triangle.draw(0, 3);
}

void coverPolygon(std::span<const Vec2> corners)
{
    static gpu::Geometry fan(sizeof(Vec2), {{2}});
    static std::vector<Vec2> triangles;
    triangles.clear();
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. This fills
    // the shape properly only if it is convex.
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
    // Fewer than three corners make no triangle, as when no part of the sky is in view.
    if (triangles.empty())
        return;
    fan.upload(std::as_bytes(std::span(triangles)));
    fan.draw(0, triangles.size());
}

}  // namespace pellion::shading
