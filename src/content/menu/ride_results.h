#pragma once

#include "content/theme/builder.h"

namespace pellion {

struct RideResults {
    ui::Builder panel;  // hidden; 620 x 500, with its title standing out above

    // They appear when the tally is done. Whoever shows the panel chooses among them.
    Ref<ui::Button> continueButton;
    Ref<ui::Button> restartButton;
    Ref<ui::Button> homeButton;
};

/// The tally of the last ride, for the highway menu's XP screen.
RideResults addRideResults(ui::Builder screen);

}  // namespace pellion
