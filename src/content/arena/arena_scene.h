#pragma once

#include "engine/scene/template.h"

namespace pellion {

/// A match of the arena flag mode, on the level that the profile has selected.
Template arenaScene();

}  // namespace pellion
