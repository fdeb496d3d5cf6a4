/*
 * Turns a sprite's facing into two side vectors and draws the shared unit quad stretched along
 * them. The quad, its placement and the unlit material are also made here for the other effects.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace pellion {

SpriteRenderer::SpriteRenderer(TexturePtr picture, Material::Blend blend)
    : material(effectMaterial(std::move(picture), blend))
{
}

void SpriteRenderer::collect(DrawList& list)
{
    Vec3 right = object().right();
    Vec3 up = object().up();
    if (facing == Facing::Camera) {
        right = list.right;
        up = list.up;
    } else if (facing == Facing::Upright) {
        // Both sides ignore the camera's pitch, so the picture stays vertical when seen from
        // above.
        right = normalized(glm::cross(worldUp, list.forward));
        up = worldUp;
    }
    const Vec2 sides = size * Vec2(object().worldScale());
    const Mat4 placement = quadPlacement(object().position(), right * sides.x, up * sides.y);
    list.add({&unitQuad(), 0, &material, placement, color, object().layer()});
}

const Mesh& unitQuad()
{
    // Made at the first call and then kept for the whole run.
    static const MeshPtr quad = Mesh::quad();
    return *quad;
}

Mat4 quadPlacement(Vec3 center, Vec3 across, Vec3 upward)
{
    // The third column has length 1 although the quad is flat; a zero there would leave a matrix
    // without an inverse.
    return {Vec4(across, 0), Vec4(upward, 0), Vec4(normalized(glm::cross(across, upward)), 0), Vec4(center, 1)};
}

Material effectMaterial(TexturePtr picture, Material::Blend blend)
{
    // Copies the made material, so that each owner can change its own, as `Flare` does with the
    // fog.
    Material material = *Material::make(Shader::Unlit, colors::white, blend, std::move(picture));
    material.doubleSided = true;
    return material;
}

}  // namespace pellion
