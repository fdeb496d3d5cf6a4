#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Grants the daily reward that the player has claimed. It sits beside the `DailyRewards`.
class ClaimDailyRewardScript final : public Behaviour {
public:
    static constexpr char coinsUnit[] = "Coins";
    static constexpr char bikeUnit[] = "Bike";

    /// The place in the garage of the bike that a day's reward stands for.
    static int bikeOfDay(int day) { return day == 7 ? 3 : 0; }

    void OnClaimPrizeDailyRewards(int day);

private:
    void onEnable() override;
};

}  // namespace pellion
