#include "engine/render/effects/flare.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/scene_object.h"

namespace pellion {

Flare::Flare(Color glareColor, float glareSize)
    : color(glareColor), size(glareSize), glare_(effectMaterial(stampTexture(Stamp::Glow), Material::Blend::Additive)),
      ghost_(effectMaterial(stampTexture(Stamp::Dot), Material::Blend::Additive))
{
    glare_.setNumber(property::fog, 0.25f);
    ghost_.alwaysOnTop = true;
}

void Flare::collect(DrawList& list)
{
    if (batch && batch->camera && batch->camera.get() != &list.camera)
        return;

    const float distance = glm::distance(list.eye, object().position());
    const Vec3 toEye = normalized(list.eye - object().position());
    const float facing = directed ? clamp01(glm::dot(toEye, object().forward()) * 1.4f) : 1;
    const Color tint = color.withAlpha(color.a * facing * atmosphere().flareStrength);
    const float side = std::max(size, distance * leastAngle * degreesToRadians);

    // Drawn a little nearer than it is, or the lamp's own housing would cut it in half.
    const Vec3 center = object().position() + toEye * std::min(size, distance) * 0.3f;
    list.add({&unitQuad(), 0, &glare_, quadPlacement(center, list.right * side, list.up * side), tint});
    if (streak > 0) {
        const Mat4 placement = quadPlacement(center, list.right * side * streak, list.up * side * 0.14f);
        list.add({&unitQuad(), 0, &glare_, placement, tint});
    }
    addGhosts(list, tint);
}

void Flare::addGhosts(DrawList& list, Color tint) const
{
    const Vec3 source = list.camera.worldToViewport(object().position());
    if (source.z <= 0)
        return;

    const Vec2 fromMiddle = Vec2(source) - 0.5f;
    const float strength = 0.12f * inverseLerp(0.6f, 0.4f, std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)));
    const float distance = list.camera.nearPlane * 20;
    for (int ghost = 0; ghost < ghosts; ++ghost) {
        const float along = lerp(0.55f, -1.1f, float(ghost) / float(ghosts));
        const float side = distance * (0.04f + 0.045f * float(ghost * 2 % 3));
        const Vec3 center = list.camera.viewportToWorld({fromMiddle * along + 0.5f, distance});
        const Mat4 placement = quadPlacement(center, list.right * side, list.up * side);
        list.add({&unitQuad(), 0, &ghost_, placement, tint.withAlpha(tint.a * strength)});
    }
}

}  // namespace pellion
