#pragma once

#include "engine/storage/property_list.h"

namespace pellion {

/// Holds the game-state table: the profile that every mode shares. Counters are stored as integer texts, and flags
/// as the texts "true" and "false".
struct GameStateModel {
    PropertyDictionary gameStateTable;

    // The table's own dictionaries; a fault before it is loaded.
    PropertyDictionary& boughtItemKeys() { return gameStateTable.at("isBought").dictionary(); }
    PropertyDictionary& availableItemKeys() { return gameStateTable.at("Available").dictionary(); }
    PropertyDictionary& unlockedLevels() { return gameStateTable.at("unlockedLevels").dictionary(); }
    PropertyDictionary& upgradedItems() { return gameStateTable.at("upgradedCars").dictionary(); }
};

/// Reads "true" or "false" in any letter case. Throws a DataError for anything else.
bool parseFlag(const PropertyValue& flag);

/// Reads a game-state file. Throws a DataError unless the game can serve every value in it.
PropertyDictionary parseGameStateTable(std::string_view xml);

}  // namespace pellion
