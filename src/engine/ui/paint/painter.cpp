/*
 * Draws a finished DrawList with a single upload. The vertices of its batches are joined end to
 * end in batch order, sent to one geometry, and then drawn range by range with the program that
 * matches each batch's shading. The geometry and the programs are statics made when first needed,
 * so that call must have a current GL context.
 */
#include "engine/ui/paint/painter.h"

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"
#include "engine/render/texture.h"
#include "engine/ui/paint/draw_list.h"

namespace pellion::ui {

namespace {

using Vertex = DrawList::Vertex;

// Pixel 0 lands on -1 and the full screen size on 1: on a screen 800 pixels wide, x = 600 becomes
// 0.5.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inRim;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec3 inEdge;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
out vec2 point;
flat out vec2 halfSize;
flat out vec4 rim;
flat out vec3 edge;

void main()
{
    uv = inPlace.zw;
    color = inColor;
    point = inShape.xy;
    halfSize = inShape.zw;
    rim = inRim;
    edge = inEdge;
    gl_Position = vec4(inPlace.xy / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Depth is the distance inside the edge, negative outside. With halfSize (50, 20) and radius 5,
// the centre has corner (-45, -15) and so depth 5 + 15 = 20. Coverage is one half exactly on the
// edge, and it divides by the softness, which must therefore not be zero.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec2 point;
flat in vec2 halfSize;
flat in vec4 rim;
flat in vec3 edge;  // radius, rim width, softness
out vec4 result;

float coverage(float depth)
{
    float t = clamp(0.5 + depth / edge.z, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void main()
{
    result = color;
#ifdef PICTURE
    // The bias keeps a picture that is drawn a little smaller than its file from going soft.
    result *= texture(picture, uv, -0.5);
#endif
#ifdef SHAPE
    vec2 corner = abs(point) - halfSize + edge.x;
    float depth = edge.x - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float inner = coverage(depth - edge.y);
    result = result * inner + (rim + result * (1.0 - rim.a)) * (coverage(depth) - inner);
#endif
#ifdef GLYPH
    result *= coverage(texture(picture, uv).r - 0.5 + edge.y);
#endif
}
)";

// The array is indexed by the enum's value, so its entries must keep the order of Shading. All
// five are built at the first call.
gpu::Program& programFor(Shading shading)
{
    const auto make = [](const std::string& defines) { return gpu::Program(vertexShader, defines + fragmentShader); };
    static gpu::Program programs[] = {
        make(""),
        make("#define PICTURE\n"),
        make("#define SHAPE\n"),
        make("#define SHAPE\n#define PICTURE\n"),
        make("#define GLYPH\n"),
    };
    return programs[static_cast<int>(shading)];
}

}  // namespace

void paint(const DrawList& list, Vec2 screen)
{
    constexpr auto floats = gpu::Attribute::Type::Float;
    static gpu::Geometry geometry(sizeof(Vertex), {{4, floats, offsetof(Vertex, place)},
                                                   {4, floats, offsetof(Vertex, color)},
                                                   {4, floats, offsetof(Vertex, rim)},
                                                   {4, floats, offsetof(Vertex, shape)},
                                                   {3, floats, offsetof(Vertex, edge)}});
    static std::vector<Vertex> vertices;  // keeps its memory from picture to picture
    vertices.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    // An empty list returns before the upload and leaves the blend state alone.
    if (vertices.empty()) {
        return;
    }
    geometry.upload(std::as_bytes(std::span(vertices)));

    gpu::setState(gpu::Blend::Alpha);
    // Counts vertices, not bytes: batches of 6 and 12 start at 0 and 6.
    size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        gpu::Program& program = programFor(batch.shading);
        program.use();
        program.set("screen", screen);
        // The Flat and Shape programs never sample, so a texture still bound from an earlier batch
        // does not affect them.
        if (batch.texture) {
            batch.texture->bind();
        }
        geometry.draw(first, batch.vertices.size());
        first += batch.vertices.size();
    }
}

}  // namespace pellion::ui
