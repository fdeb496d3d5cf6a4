/*
 * Keeps the render system's lists in step with what is enabled: an effect stands in both lists,
 * since it is advanced as well as drawn.
 */
#include "engine/render/drawable.h"

#include "engine/render/render_system.h"

namespace pellion {

void Drawable::onEnable()
{
    renderSystem().drawables.push_back(this);
}

void Drawable::onDisable()
{
    std::erase(renderSystem().drawables, this);
}

void Effect::onEnable()
{
    Drawable::onEnable();
    renderSystem().effects.push_back(this);
}

void Effect::onDisable()
{
    Drawable::onDisable();
    std::erase(renderSystem().effects, this);
}

}  // namespace pellion
