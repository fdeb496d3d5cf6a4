/*
 * Derives the canvas scale from the screen size and registers new canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/render/window.h"
#include "engine/ui/interface_system.h"

namespace pellion::ui {

float scaleFactor()
{
    // 1920 by 1440 pixels give min(1.5, 2) = 1.5, so the canvas is 1280 by 960.
    const Vec2 scales = Vec2(glm::max(screenSize(), 1)) / referenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 canvasSize()
{
    return Vec2(screenSize()) / scaleFactor();
}

void Canvas::onCreate()
{
    interfaceSystem().canvases.add(*this);
}

}  // namespace pellion::ui
