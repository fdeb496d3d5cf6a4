#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pellion {

class Fields;
class PersistentFolder;

/// Small settings and marks by key, kept in "preferences.json". Changes reach the file at `save()` and when the
/// game pauses or quits. Reading a key that is absent, or holds another type, gives the fallback.
class Preferences {
public:
    explicit Preferences(PersistentFolder& folder);

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    void deleteKey(std::string_view key);

    /// Forgets every key, and deletes the file with its older copies.
    void deleteAll();

    /// Writes the file when something has changed since it was last written.
    void save();

    /// Lists the keys that are present, for a dump.
    void fields(Fields& field);

private:
    using Value = std::variant<int, float, std::string>;

    void read(std::string_view text);
    void set(std::string_view key, Value value);
    template <class T>
    T get(std::string_view key, T fallback) const;

    PersistentFolder& folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

/// The preferences of the open persistent folder, for the running world.
Preferences& preferences();

}  // namespace pellion
