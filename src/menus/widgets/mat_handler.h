#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Points out the material of a bike or a rider that takes its skin.
class MatHandler final : public Behaviour {
public:
    MaterialPtr MyMaterials;

    /// Puts on the picture "FOLDER/Textures/INDEX/SKIN", which also glows if the material does.
    void wearSkin(std::string_view folder, int index, int skinIndex) const;
};

}  // namespace pellion
