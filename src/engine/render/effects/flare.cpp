/*
 * Draws a glow that faces the camera, and at wish a thin level streak through it, both with one
 * material and tint. Nothing is kept between frames: size, brightness and place are worked out
 * anew for the camera that collects.
 */
#include "engine/render/effects/flare.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/scene_object.h"

namespace pellion {

Flare::Flare(Color glareColor, float glareSize)
    : color(glareColor), size(glareSize), glare_(effectMaterial(stampTexture(Stamp::Glow), Material::Blend::Additive))
{
    glare_.setNumber(property::fog, 0.25f);
}

void Flare::collect(DrawList& list)
{
    if (batch && batch->camera && batch->camera.get() != &list.camera)
        return;

    const float distance = glm::distance(list.eye, object().position());
    const Vec3 toEye = normalized(list.eye - object().position());
    // The factor gives full strength within about 44 degrees of the axis, where the cosine passes
    // 0.71, and nothing from the side or behind.
    const float facing = directed ? clamp01(glm::dot(toEye, object().forward()) * 1.4f) : 1;
    const Color tint = color.withAlpha(color.a * facing * atmosphere().flareStrength);
    // A least angle of 1 degree makes a flare 100 m away at least 1.75 m across.
    const float side = std::max(size, distance * leastAngle * degreesToRadians);

    // Drawn a little nearer than it is, or the lamp's own housing would cut it in half.
    const Vec3 center = object().position() + toEye * std::min(size, distance) * 0.3f;
    list.add({&unitQuad(), 0, &glare_, quadPlacement(center, list.right * side, list.up * side), tint});
    if (streak > 0) {
        const Mat4 placement = quadPlacement(center, list.right * side * streak, list.up * side * 0.14f);
        list.add({&unitQuad(), 0, &glare_, placement, tint});
    }
}

}  // namespace pellion
