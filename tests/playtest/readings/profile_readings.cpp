/*
 * Shows the stored preferences, the global data, the garage, the level lists and the loaded
 * profile as readings, and lets a script add to the profile with a command. The global data and
 * the preferences list their own fields, while the garage and the profile are shown from copies.
 * The profile's tables may hold tables, so they are walked recursively.
 */
#include "core/global_game_manager.h"
#include "engine/storage/preferences.h"
#include "playtest/command.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

// Before the first scene there is no manager, and its readings are empty.

void readGlobal(Fields& field)
{
    if (const auto manager = GlobalGameManager::Instance()) {
        manager->globalGameData.fields(field);
    }
}

void readGarage(Fields& field)
{
    const auto manager = GlobalGameManager::Instance();
    // A copy either way. With no manager the field is still written, as an empty list.
    auto bikes = manager ? manager->garageData.bikes : std::vector<BikeModel>();
    field("garage", bikes);
}

void readLevels(Fields& field)
{
    const auto manager = GlobalGameManager::Instance();
    auto lists = manager ? manager->levelData.snapshot() : std::vector<std::vector<LevelDetails>>();
    field("levels", lists);
}

// Each nested table becomes a record under its own key, and the recursion ends at the plain
// values. Of these, equippedSkin is shown as text and the others as true or false.
void readTableEntries(Fields& field, const PropertyDictionary& table)
{
    for (const PropertyEntry& entry : table.entries()) {
        const PropertyValue& value = entry.value;
        if (const auto* nested = std::get_if<PropertyDictionary>(&value.variant())) {
            field.record(entry.key, [nested](Fields& inner) { readTableEntries(inner, *nested); });
        } else if (entry.key == "equippedSkin") {
            std::string key = value.text();
            field(entry.key, key);
        } else {
            // A stored bool is taken as it is; a value of another type goes through parseFlag.
            bool flag = std::holds_alternative<bool>(value.variant()) ? value.boolean() : parseFlag(value);
            field(entry.key, flag);
        }
    }
}

void readProfile(Fields& field)
{
    const auto manager = GlobalGameManager::Instance();
    if (!manager || !manager->gameStateController.isLoaded()) {
        return;
    }
    GameStateController state = manager->gameStateController;  // a copy, since some reads create entries
    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("coins", state.getCurrentCoins());
    show("nitro", state.getCurrentNitro());
    show("lives", state.getCurrentLives());
    show("xp", state.getCurrentXP());
    show("xpLevel", state.getCurrentXPLevel());
    show("selectedLevel", state.getCurrentlySelectedLevel());
    show("equippedCar", state.getEquippedCarKey());
    show("equippedPlayer", state.getEquippedPlayerKey());
    for (const char* name : {"isBought", "Available", "unlockedLevels", "upgradedCars"}) {
        // Refers into the local copy of the state, which therefore has to live until the records
        // are written.
        const PropertyDictionary& table = state.stateModel.gameStateTable.at(name).dictionary();
        field.record(name, [&table](Fields& inner) { readTableEntries(inner, table); });
    }
}

void grant(Playtest&, Arguments& arguments)
{
    // In the same order as the words below, because the chosen word's index picks the function:
    // "lives" has index 2 and so reaches addToCurrentLives. A new word needs its adder at the same
    // place.
    constexpr void (GameStateController::*adders[])(int) = {
        &GameStateController::addToCoins,
        &GameStateController::addToNitro,
        &GameStateController::addToCurrentLives,
        &GameStateController::addToCurrentXP,
    };
    // The amount that follows is cut to a whole number, so 2.9 adds 2.
    const auto add = adders[arguments.oneOf({"coins", "nitro", "lives", "xp"})];
    (profile().*add)(static_cast<int>(arguments.number()));
}

const Reading readings[] = {
    {"preferences", [](Fields& field) { preferences().fields(field); }},
    {"global", readGlobal},
    {"garage", readGarage},
    {"levels", readLevels},
    {"profile", readProfile},
};

const Command grantCommand{"grant coins|nitro|lives|xp N", "Adds to the profile, once it is loaded", grant};

}  // namespace
}  // namespace pellion
