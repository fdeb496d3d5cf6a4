/*
 * Turns the text of a game-state file into a table and accepts it once each rule has passed. A
 * rule ties a key to a check that throws a DataError, so code that reads the table later can
 * convert its texts without checking them again.
 */
#include "core/profile/game_state_model.h"

#include "core/profile/item_keys.h"
#include "engine/storage/data_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellion {
namespace {

void checkInteger(const PropertyValue& value)
{
    // The number is dropped; the conversion runs for the error it raises on a text that is no
    // integer.
    value.integerOfText();
}

void checkCount(const PropertyValue& value)
{
    if (value.integerOfText() < 0) {
        throw DataError("it is negative");
    }
}

void checkItemKey(const PropertyValue& value)
{
    if (numberAfterUnderscore(value.text()) < 0) {
        throw DataError("its number is negative");
    }
}

void checkLevelKey(const PropertyValue& value)
{
    // "0_7" passes with 0 before the underscore and 7 after it.
    numberBeforeUnderscore(value.text());
    checkItemKey(value);
}

void checkDictionary(const PropertyValue& value)
{
    value.dictionary();
}

void checkFlags(const PropertyValue& value)
{
    for (const PropertyEntry& entry : value.dictionary().entries()) {
        parseFlag(entry.value);
    }
}

void checkItems(const PropertyValue& value)
{
    for (const PropertyEntry& entry : value.dictionary().entries()) {
        const PropertyDictionary& item = entry.value.dictionary();
        // Both entries may be absent, so an item without them passes.
        if (const PropertyValue* skin = item.find("equippedSkin")) {
            checkItemKey(*skin);
        }
        if (const PropertyValue* skins = item.find("BoughtSkins")) {
            checkDictionary(*skins);
        }
    }
}

struct Rule {
    std::string_view key;
    void (*check)(const PropertyValue&);
    // When false, the key may be missing but is still checked if present.
    bool required = true;
};

constexpr Rule rules[] = {
    {"gold", checkInteger},         {"fuel", checkCount},
    {"lives", checkCount},          {"xp", checkCount, false},
    {"XpLevel", checkCount, false}, {"selectedLevel", checkLevelKey},
    {"equippedCar", checkItemKey},  {"equippedPlayer", checkItemKey},
    {"isBought", checkDictionary},  {"Available", checkDictionary},
    {"unlockedLevels", checkFlags}, {"upgradedCars", checkItems},
};

}  // namespace

bool parseFlag(const PropertyValue& flag)
{
    std::string text = flag.text();
    // The parameter is unsigned because std::tolower is undefined for most negative values. The
    // text is a copy, so the error below quotes the flag as it was written.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") {
        throw DataError(fmt::format("\"{:.40}\" is neither true nor false", flag.text()));
    }
    return text == "true";
}

PropertyDictionary parseGameStateTable(std::string_view xml)
{
    PropertyDictionary table = parsePropertyList(xml);
    for (const Rule& rule : rules) {
        try {
            if (rule.required || table.contains(rule.key)) {
                rule.check(table.at(rule.key));
            }
        } catch (const DataError& error) {
            // The checks see the value alone, so the key is put in front here, as in "fuel: it is
            // negative".
            throw DataError(fmt::format("{}: {}", rule.key, error.what()));
        }
    }
    return table;
}

}  // namespace pellion
