#pragma once

#include <list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pellion {

class PropertyValue;
struct PropertyEntry;

using PropertyArray = std::vector<PropertyValue>;

struct PropertyDate {
    std::string iso8601;
};

/// Values by key, in the order of the document. A reference to a value stays good while entries are added.
class PropertyDictionary {
public:
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool empty() const;

    /// The value under `key`, or null.
    const PropertyValue* find(std::string_view key) const;
    PropertyValue* find(std::string_view key);

    /// The value under `key`; a DataError when there is none.
    const PropertyValue& at(std::string_view key) const;
    PropertyValue& at(std::string_view key);

    /// Replaces the value under `key`, or adds it at the end.
    PropertyValue& set(std::string_view key, PropertyValue value);

    const std::list<PropertyEntry>& entries() const { return entries_; }

private:
    std::list<PropertyEntry> entries_;
};

/// One value of a property list. Asking for another type than it holds throws a DataError.
class PropertyValue {
public:
    using Variant = std::variant<std::string, int, float, bool, PropertyDate, PropertyDictionary, PropertyArray>;

    template <class T>
    requires(!std::is_same_v<T, PropertyValue>) PropertyValue(T value) : value_(std::move(value)) {}

    const std::string& text() const;
    int integer() const;
    bool boolean() const;
    const PropertyArray& array() const;
    const PropertyDictionary& dictionary() const;
    PropertyDictionary& dictionary();

    /// The 32-bit integer that a text spells, such as "-25".
    int integerOfText() const;

    /// The value as a log line shows it.
    std::string describe() const;

    const Variant& variant() const { return value_; }

private:
    template <class T>
    const T& as(std::string_view typeName) const;

    Variant value_;
};

struct PropertyEntry {
    std::string key;
    PropertyValue value;
};

/// Reads an XML property list of version 1.0 whose root is a dictionary. Throws a DataError.
PropertyDictionary parsePropertyList(std::string_view xml);

/// The dictionary as an XML property list in UTF-8, with a byte-order mark.
std::string writePropertyList(const PropertyDictionary& root);

}  // namespace pellion
