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

constexpr int mostDaysAhead = 7;  // a claim further ahead than this was made with a calendar that was wrong

/// Before the first claim it is as if the last one lay long ago. A calendar turned back holds the next reward back
/// until the day after the last claim, but no longer than a week: a claim dated further ahead now counts as today's.
int daysSinceLastClaim()
{
    const LocalDate lastClaim = LocalDate::parse(preferences().getString(dateKey)).value_or(LocalDate{});
    const int days = today().dayNumber() - lastClaim.dayNumber();
    if (days >= -mostDaysAhead)
        return days;
    preferences().setString(dateKey, today().text());
    preferences().save();
    return 0;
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
    return canClaim() ? 0 : (1 - daysSinceLastClaim()) * secondsPerDay - secondsOfDay();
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
