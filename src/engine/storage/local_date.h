#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace pellion {

/// A day of the player's calendar.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    /// Reads "2025-03-09"; nothing when that is not a day of the calendar.
    static std::optional<LocalDate> parse(std::string_view text);
    static LocalDate fromDayNumber(int dayNumber);

    /// Days since 1 January 1970, for counting across month ends.
    int dayNumber() const;
    std::string text() const;

    auto operator<=>(const LocalDate&) const = default;
};

LocalDate today();

/// Seconds since the player's midnight.
int secondsOfDay();

/// Makes `today()` answer this date; nothing returns it to the clock. For tests and play-throughs.
void overrideToday(std::optional<LocalDate> date);

}  // namespace pellion
