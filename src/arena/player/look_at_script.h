#pragma once

#include "engine/scene/look_at.h"

namespace pellion {

/// The guide arrow's behaviour.
using LookAtScript = LookAt;

}  // namespace pellion
