#pragma once

#include "engine/scene/template.h"

namespace pellion {

struct RewardsFactory;

/// The bikes and the rider that a reward popup turns before the player.
void setRewardDisplays(RewardsFactory& factory, int bikes);

/// A camera that draws whatever display is put on the answered point, over the middle of the interface.
/// It does so for as long as `parent` is shown.
SceneObject& addDisplayStand(SceneObject& parent);

}  // namespace pellion
