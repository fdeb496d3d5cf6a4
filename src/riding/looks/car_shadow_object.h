#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

enum class ShadowAxis { FRONT, LEFT, RIGHT };

/// The patch under a traffic car, whose local y runs along the car. A low sun draws it out.
class CarShadowObject final : public Component {
public:
    ModeType modeType = ModeType::SUNNY;  // planar shadows take the level's instead

    void InitializeShadow();
    void IncreaseShadowScaleBy(float amount);
    /// The axis names the side that the light comes from.
    void ChangePosition(ShadowAxis axis, float offset);
};

}  // namespace pellion
