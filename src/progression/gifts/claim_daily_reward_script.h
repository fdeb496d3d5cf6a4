#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Grants the daily reward that the player has claimed.
class ClaimDailyRewardScript final : public Behaviour {
public:
    /// With the `bikeID` of a bike that a daily reward has unlocked.
    static inline Event<int> BikeUnlockedEvent;

    void OnClaimPrizeDailyRewards(int day);
};

}  // namespace pellion
