#include "engine/render/shading/programs.h"

#include "engine/render/gpu/geometry.h"
#include "engine/render/shading/glsl.h"

#include <array>

namespace pellion::shading {
namespace {

/// In the order of `Feature`.
constexpr std::array featureNames = {"TEXTURED",     "EMISSION_MAP", "GLOSSY", "RIM",  "CUTOUT",
                                     "NIGHT_LIGHTS", "WET",          "SHINE",  "STARS"};

struct Sources {
    std::string vertex;
    const char* fragment;
};

Sources sourcesOf(Shader shader)
{
    switch (shader) {
    case Shader::Lit: return {glsl::meshVertex, glsl::lit};
    case Shader::Unlit: return {glsl::meshVertex, glsl::unlit};
    case Shader::Road: return {glsl::meshVertex, glsl::road};
    case Shader::Water: return {glsl::meshVertex, glsl::water};
    case Shader::Backdrop: return {std::string("#define BEYOND_FAR_PLANE\n") + glsl::meshVertex, glsl::backdrop};
    case Shader::Sky: return {glsl::screenVertex, glsl::sky};
    case Shader::Glow: return {glsl::meshVertex, glsl::flat};
    case Shader::Blur: return {glsl::screenVertex, glsl::blur};
    case Shader::Copy: break;
    }
    return {glsl::screenVertex, glsl::copy};
}

gpu::Program assemble(Shader shader, unsigned features)
{
    std::string defines;
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit)
        if (features & (1u << bit))
            defines += std::string("#define ") + featureNames[bit] + "\n";
    const Sources sources = sourcesOf(shader);
    return {sources.vertex, defines + glsl::fragmentPrelude + sources.fragment};
}

}  // namespace

gpu::Program& program(Shader shader, unsigned features)
{
    static std::map<std::pair<Shader, unsigned>, gpu::Program> programs;
    auto found = programs.find({shader, features});
    if (found == programs.end())
        found = programs.emplace(std::pair(shader, features), assemble(shader, features)).first;
    return found->second;
}

void coverTarget()
{
    static gpu::Geometry triangle(sizeof(Vec2), {{2}});
    if (!triangle.isUploaded()) {
        const std::array<Vec2, 3> corners = {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)};
        triangle.upload(std::as_bytes(std::span(corners)));
    }
    triangle.draw(0, 3);
}

}  // namespace pellion::shading
