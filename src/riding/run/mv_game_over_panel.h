#pragma once

#include "engine/base/event.h"

namespace pellion {

/// What a ride's results tell the rest of the game.
struct MV_GameOverPanel {
    /// With the ride's coins, just before they are paid.
    static inline Event<int> coinsUpdatedEvent;
};

}  // namespace pellion
