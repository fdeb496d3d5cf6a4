/*
 * Converts calendar days to and from text and day counts, with std::chrono doing the calendar
 * arithmetic. The date of today and the seconds since midnight come from the local clock; an
 * overriding date, kept for the whole process, replaces only the date and leaves the seconds
 * running.
 */
#include "engine/storage/local_date.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace pellion {
namespace {

std::optional<LocalDate> overriddenDate;

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::optional<LocalDate> LocalDate::parse(std::string_view text)
{
    LocalDate date;
    const bool read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day) == 3;
    // The month must be valid before dayNumber is called, since chrono gives no defined day count
    // for any other.
    const bool plausible = read && date.month >= 1 && date.month <= 12 && date.day >= 1;
    // Writing the date back catches what sscanf lets through: 2025-02-30 returns as 2025-03-02,
    // and 2025-3-9 returns with zeros added, so neither matches.
    if (plausible && fromDayNumber(date.dayNumber()).text() == text) {
        return date;
    }
    return std::nullopt;
}

LocalDate LocalDate::fromDayNumber(int dayNumber)
{
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}), static_cast<int>(unsigned{date.day()})};
}

int LocalDate::dayNumber() const
{
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return static_cast<int>(date.time_since_epoch().count());
}

std::string LocalDate::text() const
{
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

LocalDate today()
{
    const std::tm now = localNow();
    // tm counts years from 1900 and months from 0.
    return overriddenDate.value_or(LocalDate{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday});
}

int secondsOfDay()
{
    const std::tm now = localNow();
    return (now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec;
}

void overrideToday(std::optional<LocalDate> date)
{
    overriddenDate = date;
}

}  // namespace pellion
