#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace pellion {

/// What a match loads by path, such as "HVX/0/arena_0" or "Players/Bike_2".
struct ArenaResources {
    std::map<std::string, Template> templates;
    std::map<std::string, MaterialPtr> materials;

    /// A missing one is a fault.
    const Template& templateAt(const std::string& path) const;
    /// Empty when there is none.
    MaterialPtr findMaterial(const std::string& path) const;
};

}  // namespace pellion
