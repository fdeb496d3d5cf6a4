#pragma once

#include "core/enumerations.h"

namespace pellion {

/// The current level's.
ModeType currentMood();

}  // namespace pellion
