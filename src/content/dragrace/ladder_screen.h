#pragma once

namespace pellion {

struct HighwayMenu;

/// The ten opponents of the drag race, as a screen of the highway menu.
void addLadderScreen(HighwayMenu& menu);

}  // namespace pellion
