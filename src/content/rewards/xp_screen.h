#pragma once

#include "content/menu/menu_scene.h"

namespace pellion {

/// What follows a ride: its results beside the menu XP level, now and then after a request for a rating.
void addXpScreen(HighwayMenu& menu);

/// The popup that replaces the XP screen when the level has risen. Add it after that screen.
void addRewardPopup(HighwayMenu& menu);

}  // namespace pellion
