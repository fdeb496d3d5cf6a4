#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. Nothing here depends on the locale.
namespace pellion {

std::string toText(int value);
/// The shortest text that reads back as `value`: 5.0 is "5".
std::string toText(float value);
/// "True" or "False".
std::string toText(bool value);

/// With a fixed number of decimals; halves round away from zero.
std::string toFixed(float value, int decimals);

/// A count of seconds as hours, minutes and seconds of two digits each: 3725 is "01:02:05".
std::string toClockText(int seconds);

/// Empty unless all of the text, spaces around it aside, is one number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace pellion
