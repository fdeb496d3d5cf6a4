#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// "Splash": shown while the game's data loads.
Template splashScene();

/// "Loading": shown between the menu and a ride.
Template loadingScene();

/// What the "Loading" scene shows behind its bar, for a menu to put up just before it.
ui::Builder addLoadingBackdrop(ui::Builder canvas, std::string name);

}  // namespace pellion
