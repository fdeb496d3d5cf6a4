/*
 * Holds settings as a map in memory and converts them to and from JSON text for the folder.
 * Construction fills the map through `read`; the setters change the map alone and mark it as
 * changed, and `save` writes the whole map when that mark is set. The free `preferences()` also
 * asks the running world for the system that saves on a pause and at the quit.
 */
#include "engine/storage/preferences.h"

#include "engine/scene/world.h"
#include "engine/storage/data_error.h"
#include "engine/storage/fields.h"
#include "engine/storage/persistent_folder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pellion {
namespace {

constexpr std::string_view fileName = "preferences.json";

// Compares as a double, which holds every int and float exactly, so the range is tested before
// anything is narrowed: 3000000000 is above the largest int, 2147483647, and `read` refuses it.
template <class Number>
bool fits(const nlohmann::json& number)
{
    const double value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

/// A system hears of a pause or the quit after the behaviours, so it also writes what they set then.
class PreferencesSaver final : public System {
    void onApplicationPause(bool paused) override
    {
        if (paused) {
            preferences().save();
        }
    }

    void onApplicationQuit() override { preferences().save(); }
};

}  // namespace

Preferences::Preferences(PersistentFolder& folder) : folder_(folder)
{
    folder_.load(fileName, [this](std::string_view text) { read(text); });
}

// Builds the new map aside and moves it in at the end, so a DataError halfway leaves `values_`
// untouched for the next copy that the folder tries.
void Preferences::read(std::string_view text)
{
    // With `false` the parser returns a discarded value for broken text instead of throwing; that
    // is no object, so the next check refuses it.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        throw DataError("it is not a JSON object");
    }
    decltype(values_) stored;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer() && fits<int>(value)) {
            stored[key] = value.get<int>();
        } else if (value.is_number_float() && fits<float>(value)) {
            stored[key] = value.get<float>();
        } else if (value.is_string()) {
            stored[key] = value.get<std::string>();
        } else {
            throw DataError(key + " is neither a text nor a number in range");
        }
    }
    values_ = std::move(stored);
}

// The stored type must match exactly: after `setInt("a", 3)`, `getFloat("a", 1)` gives 1, not 3.
template <class T>
T Preferences::get(std::string_view key, T fallback) const
{
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Preferences::hasKey(std::string_view key) const
{
    return values_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const
{
    return get(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const
{
    return get(key, std::string(fallback));
}

void Preferences::set(std::string_view key, Value value)
{
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::setInt(std::string_view key, int value)
{
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value)
{
    set(key, std::isfinite(value) ? value : 0.0f);  // JSON has no way to write the others
}

void Preferences::setString(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key)
{
    // Or-ing keeps an earlier unsaved change marked when the key is absent.
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::deleteAll()
{
    values_.clear();
    folder_.remove(fileName);
    changed_ = true;
}

void Preferences::save()
{
    if (!changed_) {
        return;
    }
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // The mark stays set when the write fails, so the next save tries again. Bytes that are not
    // UTF-8 are replaced, where `dump` would otherwise throw.
    changed_ = !folder_.write(fileName, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void Preferences::fields(Fields& field)
{
    for (auto& entry : values_) {
        std::visit([&](auto& value) { field(entry.first, value); }, entry.second);
    }
}

Preferences& preferences()
{
    world().system<PreferencesSaver>();
    return PersistentFolder::current().preferences();
}

}  // namespace pellion
