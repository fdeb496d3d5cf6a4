#pragma once

#include "engine/render/material.h"
#include "engine/render/window.h"

#include <functional>

namespace pellion {

/// `Low` leaves out cast shadows, half of the particles and the smoothing of edges.
enum class Quality { Low, High };

Quality quality();
void setQuality(Quality level);

/// Draws the world as it stands: the cameras by depth, the overlay, then the cameras that are above it.
/// `gpu::statistics` then tells what it took. Presenting is left to the caller.
void drawFrame(Window& window);
/// How often `drawFrame` has run.
std::uint64_t picturesDrawn();

/// `paint` is given the size of the picture, which is bound as a whole.
void setOverlay(std::function<void(Pixels size)> paint);

/// Draws `source` over the whole of `destination` (none: the screen) with a material whose shader is `Copy` or `Blur`,
/// blended as the material says. Only for use in a camera's `afterDrawing`.
void copyPicture(Texture& source, Texture* destination, const Material& material, int pass = 0);

}  // namespace pellion
