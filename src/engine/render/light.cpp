/*
 * Puts a light on the render system's list when enabled and takes it off when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace pellion {

void Light::onEnable()
{
    renderSystem().lights.push_back(this);
}

void Light::onDisable()
{
    std::erase(renderSystem().lights, this);
}

}  // namespace pellion
