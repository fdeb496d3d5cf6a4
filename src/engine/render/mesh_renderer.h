#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pellion {

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // one for each section; a section without one is not drawn
    Color tint;                          // multiplies the materials' colours, for this object alone
    bool castsShadow = false;            // flat on the ground, away from the sun; draws the mesh a second time
    float drawDistance = 0;              // metres beyond which it is left out; 0 for no limit

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)), materials{std::move(material)} {}

    /// A slot's material, first copied if anything else uses it.
    Material& ownMaterial(std::size_t slot = 0);

    /// In the world.
    Bounds bounds() const;

    void collect(DrawList& list) override;
};

/// Puts `replacement` into every slot, on and under `root`, whose material has that name.
void replaceMaterial(SceneObject& root, std::string_view name, const MaterialPtr& replacement);

/// Switches `castsShadow` for every mesh on and under `root`.
void setCastsShadows(SceneObject& root, bool casts = true);

/// Around every mesh on and under `root` that is not hidden, in the world.
Bounds drawnBounds(const SceneObject& root);

}  // namespace pellion
