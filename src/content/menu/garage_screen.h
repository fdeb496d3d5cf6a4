#pragma once

#include "content/menu/menu_scene.h"

namespace pellion {

/// Lies over the workshop, which has to be there first.
void addGarageScreen(HighwayMenu& menu);

ui::Sprite bikeThumbnail(int bikeIndex);

}  // namespace pellion
