#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// The ride's mission list.
class MissionUIScript final : public Behaviour {
public:
    /// A few seconds after the level's last mission is done; always with `COMPLETE`.
    static inline Event<LevelCompletedResult> OnAllMissionsCompleteEvent;
};

}  // namespace pellion
