#pragma once

#include "engine/base/math.h"

namespace pellion::ui {

class DrawList;

/// Draws the list over the bound framebuffer, whose size in pixels is `screen`.
void paint(const DrawList& list, Vec2 screen);

}  // namespace pellion::ui
