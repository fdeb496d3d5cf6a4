#pragma once

#include "content/theme/builder.h"

namespace pellion {

class MissionRewardPanel;

/// For the end of a ride: announces a new rider level, and then the bike that comes with it.
MissionRewardPanel& addRiderLevelPanels(ui::Builder canvas);

/// For the end of a ride: offers the next bike for coins or for a video. It is hidden.
ui::Builder addNextBikeOffer(ui::Builder canvas);

}  // namespace pellion
