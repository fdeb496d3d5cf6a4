#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

// Each of these dresses a bike once, in its first frame.
namespace pellion {

/// Puts the equipped bike's equipped skin on the material of the `MatHandler` beside it.
class PlayerMatScript final : public Behaviour {
private:
    void onStart() override;
};

/// Gives the mesh on its object the garage's paint for the selected bike.
class ChangeBikeMaterialBasedOnSelected final : public Behaviour {
public:
    std::size_t slot = 0;  // which of the mesh's materials is the paint

private:
    void onStart() override;
};

/// Gives the gloves their picture, as their colour and, where the material glows, as their glow.
class NewGlovesScript final : public Behaviour {
public:
    MaterialPtr glovesMaterial;
    TexturePtr newTexture;

private:
    void onStart() override;
};

}  // namespace pellion
