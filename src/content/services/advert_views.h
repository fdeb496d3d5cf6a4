#pragma once

#include "content/theme/builder.h"

namespace pellion {

class HouseAdService;

/// The full-screen card and the banner that the service shows its adverts in, over every other canvas.
void addAdvertViews(ui::Builder parent, HouseAdService& service);

/// For the main menu: a 150 x 150 place whose button appears once pictures of other games have been downloaded.
ui::Builder addCrossPromotionIcon(ui::Builder parent);

/// For the ride: the timer and the countdown of the endless mode's advert break, if that slot is in use.
void addEndlessAdBreak(ui::Builder hud);

}  // namespace pellion
