#pragma once

namespace pellion::ui {

/// Draws every canvas over what the bound framebuffer holds. The renderer calls it as its overlay.
void draw();

}  // namespace pellion::ui
