#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// The widgets that the tutorial points out.
struct BikeControlWidgets {
    ui::Builder root;
    ui::Builder nitroButton;  // its ring shows the reserve
    ui::Builder jumpButton;
    ui::Builder cameraButton;
};

/// The on-screen controls of the player's bike, in the two bottom corners. Hiding `root` lets go of them all.
BikeControlWidgets addBikeControls(ui::Builder hud);

}  // namespace pellion
