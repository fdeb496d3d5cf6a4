#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pellion {

/// A flat, unlit picture in the world, centred on its object and scaled with it.
class SpriteRenderer final : public Drawable {
public:
    enum class Facing {
        Fixed,    // in the object's x-y plane, the right way round for one who looks along its +z
        Camera,   // square to the view
        Upright,  // turns toward the view about the vertical only
    };

    Vec2 size{1};  // metres
    Color color;
    Facing facing = Facing::Fixed;
    Material material;

    explicit SpriteRenderer(TexturePtr picture = nullptr, Material::Blend blend = Material::Blend::Alpha);

    void collect(DrawList& list) override;
};

/// A square of side 1, shared by all that draws one.
const Mesh& unitQuad();

/// Places `unitQuad`; `across` and `upward` are its whole sides.
Mat4 quadPlacement(Vec3 center, Vec3 across, Vec3 upward);

/// An unlit material, blended and seen from both sides.
Material effectMaterial(TexturePtr picture, Material::Blend blend);

}  // namespace pellion
