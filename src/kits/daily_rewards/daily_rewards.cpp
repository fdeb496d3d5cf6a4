#include "kits/daily_rewards/daily_rewards.h"

#include "engine/storage/fields.h"
#include "engine/storage/local_date.h"
#include "engine/storage/preferences.h"

#include <algorithm>

namespace pellion {
namespace {

constexpr char dateKey[] = "DailyRewardDate";
constexpr char dayKey[] = "DailyRewardDay";
constexpr int secondsPerDay = 24 * 60 * 60;

/// Before the first claim it is as if the last one lay long ago.
int daysSinceLastClaim()
{
    const LocalDate lastClaim = LocalDate::parse(preferences().getString(dateKey)).value_or(LocalDate{});
    return today().dayNumber() - lastClaim.dayNumber();
}

}  // namespace

void DailyReward::fields(Fields& field)
{
    field("unit", unit);
    field("amount", amount, 0, 1'000'000);
}

bool DailyRewards::canClaim() const
{
    return daysSinceLastClaim() > 0;
}

int DailyRewards::claimedDays() const
{
    const int length = static_cast<int>(rewards.size());
    const int lastDay = std::clamp(preferences().getInt(dayKey), 0, length);
    const bool startsOver = canClaim() && (lastDay == length || daysSinceLastClaim() > 1);
    return startsOver ? 0 : lastDay;
}

int DailyRewards::secondsToWait() const
{
    if (canClaim())
        return 0;
    const int midnights = std::min(1 - daysSinceLastClaim(), 9999);  // any more would overflow
    return midnights * secondsPerDay - secondsOfDay();
}

void DailyRewards::claim()
{
    if (!canClaim())
        return;
    const int day = claimedDays() + 1;
    preferences().setInt(dayKey, day);
    preferences().setString(dateKey, today().text());
    preferences().save();
    onClaimed.raise(day);
}

}  // namespace pellion
