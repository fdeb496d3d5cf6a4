#include "content/ride/highway/speed_streaks.h"

#include "bike/effects/speed_lines.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "riding/looks/travelling_props.h"

namespace pellion {
namespace {

/// One soft dash, and a long gap until it repeats.
TexturePtr dashTexture()
{
    constexpr int length = 128;
    constexpr int dashLength = 22;

    Image image({length, 1}, 1);
    for (int x = 0; x < dashLength; ++x)
        *image.at(x, 0) = static_cast<std::uint8_t>(255 * std::sin(pi * static_cast<float>(x) / dashLength));
    const TexturePtr texture = Texture::fromImage(std::move(image));
    texture->repeats = true;
    return texture;
}

/// Thin strips along the road, in a ring around the eye, that fade out toward the middle of the view.
MeshPtr stripRing()
{
    constexpr int strips = 44;
    constexpr float length = 9;  // metres
    constexpr float halfWidth = 0.009f;

    const auto mesh = std::make_shared<Mesh>();
    Random random(1);
    for (int strip = 0; strip < strips; ++strip) {
        const Quat turn = angleAxis(360.0f * (static_cast<float>(strip) + random.value()) / strips, worldForward);
        const Vec3 near = turn * worldUp * random.range(1.6f, 2.6f) * Vec3(1.5f, 1, 1);
        const Vec3 far = near + worldForward * length;
        const Vec3 across = turn * worldRight * halfWidth;
        const float u = random.value();
        const auto corner = [&](Vec3 position, bool isNear) {
            return Vertex{.position = position,
                          .uv = {isNear ? u + 0.5f : u, 0.5f},
                          .color = vertexColor(colors::white.withAlpha(isNear ? 1 : 0))};
        };
        mesh->addQuad(corner(near - across, true), corner(far - across, false), corner(far + across, false),
                      corner(near + across, true));
    }
    mesh->changed();
    return mesh;
}

}  // namespace

SceneObject& addSpeedLines(SceneObject& parent)
{
    // The behaviour leaves x to its parent, and has the last word on the rest.
    SceneObject& holder = parent.addChild("speedLines");
    const MaterialPtr air =
        Material::make(Shader::Unlit, colors::white.withAlpha(0.7f), Material::Blend::Alpha, dashTexture());
    air->doubleSided = true;

    SceneObject& lines = holder.addChild("speedLinesObject");
    lines.add<MeshRenderer>(stripRing(), air);
    lines.hide();

    auto& travel = holder.add<TravelWithCamera>();
    travel.followsSideways = true;
    travel.followsAlong = false;
    auto& speedLines = holder.add<SpeedLines>();
    speedLines.speedLines = lines;
    speedLines.speedLinesOffset = {0, 1.4f, 0.5f};
    speedLines.scrollSpeed = 0.16f;
    return lines;
}

}  // namespace pellion
