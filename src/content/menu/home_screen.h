#pragma once

#include "content/menu/menu_scene.h"

namespace pellion {

/// The main menu, with the dialogs that it opens: settings, shop and exit.
void addHomeScreen(HighwayMenu& menu);

/// The coins and the XP level, in the top right corner of every screen. Add it after the screens.
void addWallet(HighwayMenu& menu);

}  // namespace pellion
