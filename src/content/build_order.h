#pragma once

namespace pellion {

/// Tells the world of every scene of the game. The first is the one that the game starts in.
void addScenesToBuild();

}  // namespace pellion
