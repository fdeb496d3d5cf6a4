#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

// The object is the target of each of these. They move widgets too.
namespace pellion {

Tween& tweenLocalPosition(SceneObject& object, Vec3 to, float duration);
Tween& tweenScale(SceneObject& object, Vec3 to, float duration);

/// The short way round, to Euler angles.
Tween& tweenLocalRotation(SceneObject& object, Vec3 toDegrees, float duration);

enum class Shake { DyingAway, Steady };

/// Trembles by up to `strength` about the local pose, and ends where it began. Each swing heads back the way the last
/// one came, turned aside by up to `randomness` degrees within the axes that shake: at 0 it swings along one line.
Tween& shakePosition(SceneObject& object, Vec3 strength, float duration, float shakesPerSecond = 10,
                     float randomness = 90, Shake kind = Shake::DyingAway);
Tween& shakeRotation(SceneObject& object, Vec3 strengthDegrees, float duration, float shakesPerSecond = 10,
                     float randomness = 90, Shake kind = Shake::DyingAway);
Tween& shakeScale(SceneObject& object, Vec3 strength, float duration, float shakesPerSecond = 10, float randomness = 90,
                  Shake kind = Shake::DyingAway);

}  // namespace pellion
