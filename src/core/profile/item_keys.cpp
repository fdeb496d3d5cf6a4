/*
 * Reads the numbers on either side of a key's first underscore; a key without one is refused with
 * an error that quotes at most 40 of its characters.
 */
#include "core/profile/item_keys.h"

#include "engine/storage/data_error.h"
#include "engine/storage/number_parsing.h"

#include <fmt/format.h>

namespace pellion {
namespace {

std::size_t underscoreIn(std::string_view key)
{
    const std::size_t position = key.find('_');
    if (position == std::string_view::npos) {
        throw DataError(fmt::format("the key \"{:.40}\" has no underscore", key));
    }
    return position;
}

}  // namespace

int numberAfterUnderscore(std::string_view key)
{
    const std::string_view rest = key.substr(underscoreIn(key) + 1);
    // Stops at a second underscore, so "Bike_2_5" gives 2.
    return parseInteger(rest.substr(0, rest.find('_')));
}

int numberBeforeUnderscore(std::string_view key)
{
    return parseInteger(key.substr(0, underscoreIn(key)));
}

}  // namespace pellion
