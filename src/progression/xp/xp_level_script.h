#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The XP bar at the end of a ride.
class XPLevelScript final : public Behaviour {
public:
    static inline Event<bool> XPUpgraded;  // these two are only ever raised with true
    static inline Event<bool> XPUpdated;   // the bar has finished
};

}  // namespace pellion
