/*
 * Cuts a list such as "A, B" into its names in order, as views into the caller's text, which must
 * outlive them.
 */
#include "engine/storage/named_enum.h"

namespace pellion {

std::vector<std::string_view> splitEnumeratorList(std::string_view list)
{
    constexpr std::string_view separators = ", ";
    std::vector<std::string_view> names;
    auto start = list.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        // After the last name this is npos: substr takes the rest and the next search ends the
        // loop.
        const auto end = list.find_first_of(separators, start);
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
    return names;
}

}  // namespace pellion
