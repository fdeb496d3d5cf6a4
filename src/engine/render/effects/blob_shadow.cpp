/*
 * Lays a dark, blended quad flat on the atmosphere's ground beneath the object, turned by the
 * object's heading alone.
 */
#include "engine/render/effects/blob_shadow.h"

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/scene_object.h"

namespace pellion {

BlobShadow::BlobShadow(Vec2 patchSize)
    : size(patchSize), material_(effectMaterial(stampTexture(Stamp::Shadow), Material::Blend::Alpha))
{
    material_.order = -1;
}

void BlobShadow::collect(DrawList& list)
{
    // Lifted a little, or the patch would lie in the same plane as level ground and flicker
    // against it.
    constexpr float clearance = 0.02f;
    const Vec3 position = object().position();
    const float ground = atmosphere().groundHeight;
    // At 1 m from the ground and a `fadeHeight` of 4 this is 0.75, so an alpha of 0.6 becomes
    // 0.45.
    const float strength = 1 - inverseLerp(0, fadeHeight, std::abs(position.y - ground));

    const Vec3 along = normalized(object().forward() * Vec3(1, 0, 1));
    const Vec3 across = glm::cross(worldUp, along);
    const Mat4 placement = quadPlacement({position.x, ground + clearance, position.z}, across * size.x, along * size.y);
    list.add({&unitQuad(), 0, &material_, placement, color.withAlpha(color.a * strength), object().layer()});
}

}  // namespace pellion
