/*
 * Turns the typed calls of a field list into the few primitive visits that a subclass supplies.
 * Bounded numbers and enumerations share one range check, colours travel as text and vectors as
 * lists of floats. The same call serves reading and writing, so a converted value is turned into
 * its file form, visited, and turned back. Problems in the values end in refuse, which throws a
 * DataError with the path of the field.
 */
#include "engine/storage/fields.h"

#include "engine/base/log.h"
#include "engine/storage/data_error.h"
#include "engine/storage/number_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellion {

template <class Number, class Visit>
void Fields::inRange(Name name, Number& value, Number lowest, Number highest, Visit visitValue)
{
    const auto fits = [&] { return value >= lowest && value <= highest; };  // false for NaN too
    // The nearest value goes out in a copy, so memory keeps what it had. NaN becomes 0 before the
    // clamp: with a range of 50 to 400 it is saved as 50.
    if (purpose_ == Purpose::Save && !fits()) {
        Number nearest = std::clamp(std::isnan(value) ? Number{} : value, lowest, highest);
        logWarning("Saving {} as {}, since {} is out of range", name, nearest, value);
        visitValue(nearest);
        return;
    }
    visitValue(value);
    // Checked after the visit, because only then is the value from the file in place. Showing
    // passes by both checks and gives the value as it is.
    if (isReading() && !fits()) {
        refuse(name, fmt::format("is {}, outside {} to {}", value, lowest, highest));
    }
}

void Fields::operator()(Name name, int& value, int lowest, int highest)
{
    inRange(name, value, lowest, highest, [&](int& number) { visit(name, number); });
}

void Fields::operator()(Name name, float& value, float lowest, float highest)
{
    inRange(name, value, lowest, highest, [&](float& number) { visit(name, number); });
}

// The range is every finite float, so reading still refuses infinities and NaN.
void Fields::operator()(Name name, float& value)
{
    (*this)(name, value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

void Fields::choice(Name name, int& index, Choices choices)
{
    // The highest index allowed is that of the last name: three choices accept 0 to 2.
    const int last = static_cast<int>(choices.size()) - 1;
    inRange(name, index, 0, last, [&](int& number) { visitChoice(name, number, choices); });
}

void Fields::operator()(Name name, Color& value)
{
    const std::string before = fmt::format("#{:02x}{:02x}{:02x}{:02x}", channelByte(value.r), channelByte(value.g),
                                           channelByte(value.b), channelByte(value.a));
    std::string text = before;
    visit(name, text);
    // A text that comes back unchanged is not parsed, so the colour keeps its exact channels
    // instead of being rounded to bytes.
    if (text != before) {
        const auto parsed = parseColor(text);
        require(parsed.has_value(), name, "must be a colour such as \"#ff8800\"");
        value = *parsed;
    }
}

void Fields::operator()(Name name, Vec2& value)
{
    // The span treats x and what follows it as an array, so the members must stay adjacent floats
    // in this order.
    components(name, {&value.x, 2});
}

void Fields::operator()(Name name, Vec3& value)
{
    components(name, {&value.x, 3});
}

void Fields::components(Name name, std::span<float> values)
{
    // A list may change its length while it is read, so a copy takes the visit and the fixed
    // components are filled only once the count is right.
    std::vector<float> list(values.begin(), values.end());
    (*this)(name, list);
    require(list.size() == values.size(), name, fmt::format("must hold {} numbers", values.size()));
    std::ranges::copy(list, values.begin());
}

void Fields::operator()(Name name, std::vector<bool>& flags)
{
    std::size_t size = flags.size();
    if (!enterList(name, size)) {
        return;
    }
    flags.resize(size);
    for (auto&& flag : flags) {
        // The elements of a vector of bool are proxies that no bool reference can bind to, hence
        // the detour through a local.
        bool value = flag;
        visit({}, value);
        flag = value;
    }
    leaveList();
}

void Fields::record(Name name, const FieldList& list)
{
    if (enterRecord(name)) {
        list(*this);
        leaveRecord();
    }
}

void Fields::require(bool holds, Name name, std::string_view problem)
{
    if (isReading() && !holds) {
        refuse(name, problem);
    }
}

void Fields::refuse(Name name, std::string_view problem) const
{
    const std::string path = pathTo(name);
    throw DataError(fmt::format("{} {}", path.empty() ? "the content" : path, problem));
}

}  // namespace pellion
