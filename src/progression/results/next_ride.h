#pragma once

namespace pellion {

/// The cross-promotion adverts take turns by this.
bool isMenuXpLevelOdd();

/// Covers the highway menu and starts the selected environment's `currentLevel`, at odd XP levels with an advert.
void rideCurrentLevel();

}  // namespace pellion
