#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, numbered from 0, whose names are known at run time: for tables, logs and labels.
#define PELLION_NAMED_ENUM(Name, ...)                                                                                  \
    enum class Name { __VA_ARGS__ };                                                                                   \
    constexpr std::string_view enumeratorList(Name)                                                                    \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }

namespace pellion {

template <class T>
concept NamedEnum = requires(T value)
{
    enumeratorList(value);
};

std::vector<std::string_view> splitEnumeratorList(std::string_view list);

template <NamedEnum E>
const std::vector<std::string_view>& enumeratorNames()
{
    static const auto names = splitEnumeratorList(enumeratorList(E{}));
    return names;
}

/// The enumerator's name, such as "BEACH", or the number of a value that has none.
template <NamedEnum E>
std::string nameOf(E value)
{
    const auto& names = enumeratorNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace pellion
