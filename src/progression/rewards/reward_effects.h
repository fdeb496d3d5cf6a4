#pragma once

namespace pellion {

struct PN_Reward;

/// Hands over what the reward brings. Doing so twice does no harm. The ride looks for its own controls' claims.
void applyReward(const PN_Reward& reward);

}  // namespace pellion
