#include "engine/storage/number_parsing.h"

#include "engine/storage/data_error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pellion {
namespace {

template <class Number>
Number parse(std::string_view text, std::string_view kind)
{
    constexpr std::string_view blanks = " \t\r\n";
    std::string_view digits = text.substr(0, text.find_last_not_of(blanks) + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(blanks), digits.size()));
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
        throw DataError(fmt::format("\"{:.40}\" is not {}", text, kind));
    }
    return value;
}

}  // namespace

int parseInteger(std::string_view text)
{
    return parse<int>(text, "a 32-bit integer");
}

float parseReal(std::string_view text)
{
    return parse<float>(text, "a number");
}

std::optional<Color> parseColor(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? Color::hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::hex(bits);
}

}  // namespace pellion
