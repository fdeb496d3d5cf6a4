#pragma once

#include "engine/base/math.h"

#include <string_view>

namespace pellion::HelperFunctions {

/// Degrees: the remainder of a full turn, less a turn when that is above 180.
float WrapAngle(float angle);

/// Degrees in [0, 360), with bounds that may lie either side of 0, such as 340 and 20.
float ClampAngle(float angle, float min, float max);

bool IsCurrentLevelNotMaximum();

/// The current career level is its environment's last.
bool IsMaximumLevelReached();

/// Logs in a development build only.
void LogInEditor(std::string_view logString);

}  // namespace pellion::HelperFunctions

namespace pellion::Helper {

// Interpolation that goes on beyond both ends.

inline float ULerp(float from, float to, float t)
{
    return lerpUnclamped(from, to, t);
}

inline Vec3 ULerp(Vec3 from, Vec3 to, float t)
{
    return lerpUnclamped(from, to, t);
}

}  // namespace pellion::Helper
