#pragma once

#include "engine/scene/scene_object.h"

namespace pellion {

/// What a match is played with: the chase camera, the arena loader, the player's spawner, the AI manager, and the
/// spawners of portals and power-ups. The managers are reached through their instances.
void addPlayfield(SceneObject& root);

}  // namespace pellion
