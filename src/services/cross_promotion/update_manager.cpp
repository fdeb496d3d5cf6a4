#include "services/cross_promotion/update_manager.h"

#include "engine/storage/local_date.h"
#include "engine/storage/preferences.h"

namespace pellion {
namespace {

constexpr char counterKey[] = "DailyCounter";
constexpr char lastDayKey[] = "weeklyUpdate";
constexpr int daysInWeek = 7;

/// Only the day of the month is stored, so one later than today's must lie in the month before.
int daysSince(int dayOfMonth, LocalDate now)
{
    if (dayOfMonth <= now.day)
        return now.day - dayOfMonth;
    const int lengthOfLastMonth = LocalDate::fromDayNumber(now.dayNumber() - now.day).day;
    // A day that last month did not have lies further back still.
    return dayOfMonth > lengthOfLastMonth ? now.day + lengthOfLastMonth : now.day + lengthOfLastMonth - dayOfMonth;
}

}  // namespace

void UpdateManager::CheckForDayUpdate()
{
    const LocalDate now = today();
    date = now.day;
    month = now.month;

    Preferences& stored = preferences();
    if (!stored.hasKey(counterKey)) {
        stored.setInt(counterKey, 0);
        stored.setInt(lastDayKey, date);
    } else if (daysSince(std::max(stored.getInt(lastDayKey), 0), now) >= daysInWeek) {
        redownload.raise();
        stored.setInt(counterKey, (stored.getInt(counterKey) % daysInWeek + 1) % daysInWeek);
        stored.setInt(lastDayKey, date);
        stored.save();
    }
}

}  // namespace pellion
