/*
 * Declares the builder that fills the highway menu's level screen.
 */
#pragma once

#include "content/menu/menu_scene.h"

namespace pellion {

void addLevelScreen(HighwayMenu& menu);

}  // namespace pellion
