/*
 * Turns a failed number parse into a DataError that quotes the text, and reads hexadecimal
 * colours, where failure is an empty result instead.
 */
#include "engine/storage/number_parsing.h"

#include "engine/base/number_text.h"
#include "engine/storage/data_error.h"

#include <fmt/format.h>

#include <charconv>

namespace pellion {
namespace {

template <class Number>
Number required(std::optional<Number> parsed, std::string_view text, std::string_view kind)
{
    if (!parsed) {
        // Quotes at most 40 characters, so a long text cannot flood the message.
        throw DataError(fmt::format("\"{:.40}\" is not {}", text, kind));
    }
    return *parsed;
}

}  // namespace

int parseInteger(std::string_view text)
{
    return required(parseInt(text), text, "a 32-bit integer");
}

float parseReal(std::string_view text)
{
    return required(parseFloat(text), text, "a number");
}

std::optional<Color> parseColor(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // The digits must reach the very end, so "#12345g" is refused although its length is right.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // The lowest byte is the alpha: "#ff880080" gives the colour ff8800 and 128 / 255, about 0.5.
    return hasAlpha ? Color::hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::hex(bits);
}

}  // namespace pellion
