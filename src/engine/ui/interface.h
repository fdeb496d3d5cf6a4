#pragma once

#include "engine/base/math.h"

namespace pellion::ui {

/// Draws every canvas over what the bound framebuffer holds. The renderer calls it as its overlay.
void draw();

/// Whether a widget would take a press at this pixel.
bool blocksPointerAt(Vec2 pixel);

}  // namespace pellion::ui
