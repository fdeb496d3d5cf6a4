/*
 * Turns numbers into text and text into numbers. Both public parsers share one template, which
 * trims the text, demands that the number fill what is left and rejects infinities and NaN.
 * Fixed-decimal output uses that template too, so it rounds a float's shortest decimal text, not
 * its binary value.
 */
#include "engine/base/number_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace pellion {
namespace {

template <class T>
std::optional<T> parse(std::string_view text)
{
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(spaces) - first + 1);
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

}  // namespace

std::string toText(int value)
{
    return std::to_string(value);
}

std::string toText(float value)
{
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string toText(bool value)
{
    return value ? "True" : "False";
}

std::string toFixed(float value, int decimals)
{
    // Round the number as it is written: 2.675f lies just below 2.675, and still rounds up.
    const double written = parse<double>(toText(value)).value_or(value);
    const double scale = std::pow(10.0, decimals);
    // The tiny factor lifts products that land just under a half: 1.005 * 100 gives
    // 100.49999999999999, which would otherwise round to 100, not 101.
    const double rounded = std::round(written * scale * (1 + 1e-12)) / scale;
    // Rounding -0.001 to two decimals leaves -0.0, which would print a minus sign, so a plain zero
    // replaces it.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string toClockText(int seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::optional<int> parseInt(std::string_view text)
{
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text)
{
    return parse<float>(text);
}

}  // namespace pellion
