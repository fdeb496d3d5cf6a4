#include "arena/trails/trail_glow.h"

#include "arena/trails/trail_and_collider_script.h"
#include "engine/render/effects/trail_ribbon.h"

namespace pellion {

void TrailGlow::onEnable()
{
    ribbons_ = object().getAllInChildren<TrailRibbon>();
    whileEnabled(maker->onCleared, [this] {
        for (const auto& ribbon : ribbons_)
            ribbon->clear();
    });
}

void TrailGlow::onLateUpdate()
{
    constexpr float teleportDistance = 1.5f;  // metres in one frame

    const bool wasTeleported = glm::distance(object().position(), lastPosition_) > teleportDistance;
    lastPosition_ = object().position();

    // Frozen play reads as standing still, and would leave a gap.
    if (Time::scale() < 0.01f && !wasTeleported)
        return;
    for (const auto& ribbon : ribbons_)
        ribbon->emitting = maker->isLaying() && !wasTeleported;
}

}  // namespace pellion
