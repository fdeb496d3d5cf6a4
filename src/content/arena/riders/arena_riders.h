#pragma once

#include "arena/loading/arena_resources.h"

namespace pellion {

/// "Players/<bike key>" for each bike of the catalogue, tuned by its stats.
ArenaResources playerBikeResources();

Template aiRiderTemplate();

}  // namespace pellion
