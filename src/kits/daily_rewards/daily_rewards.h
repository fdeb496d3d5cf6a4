#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace pellion {

class Fields;

struct DailyReward {
    std::string unit;  // what is given; its meaning is the game's
    int amount = 0;

    void fields(Fields& field);
};

/// A run of rewards, one for each day of the player's calendar. It starts over after its last day, and after a day
/// without a claim. Days count from 1. The run is kept in the preferences.
class DailyRewards final : public Component {
public:
    std::vector<DailyReward> rewards;

    /// With the day that was claimed.
    Event<int> onClaimed;

    const DailyReward& rewardOf(int day) const { return rewards.at(day - 1); }

    /// Turning the calendar back brings no reward, for a week at most.
    bool canClaim() const;
    /// The days of the present run that have been claimed.
    int claimedDays() const;
    /// Until the next reward; 0 while one is waiting.
    int secondsToWait() const;

    /// Does nothing unless a reward is waiting.
    void claim();
};

}  // namespace pellion
