#pragma once

#include "engine/storage/named_enum.h"

namespace pellion {

/// How well a shift, or the start, is timed.
PELLION_NAMED_ENUM(CurrentShiftState, EARLY, PERFECT, LATE)

}  // namespace pellion
