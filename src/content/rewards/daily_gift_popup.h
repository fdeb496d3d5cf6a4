#pragma once

namespace pellion {

struct HighwayMenu;

/// The week of daily rewards. The home screen, whose tile opens it, has to be there first.
void addDailyGiftPopup(HighwayMenu& menu);

}  // namespace pellion
