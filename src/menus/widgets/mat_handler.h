#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Points out the material of a bike or a rider that takes its skin.
class MatHandler final : public Behaviour {
public:
    MaterialPtr MyMaterials;
};

}  // namespace pellion
