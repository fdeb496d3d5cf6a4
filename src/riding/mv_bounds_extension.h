#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/scene_object.h"

namespace pellion::MV_BoundsExtension {

/// Whether the point of `target` that is nearest to the object lies inside `bounds`.
inline bool ContainBounds(const SceneObject& object, const Bounds& bounds, const Bounds& target)
{
    return bounds.contains(target.closestPoint(object.position()));
}

}  // namespace pellion::MV_BoundsExtension
