#pragma once

#include "engine/storage/property_list.h"

/// Lookups and dumps over property-list tables.
namespace pellion::HashTableDB {

/// The value under `key`; a missing one is logged and gives null.
const PropertyValue* getValueForKey(const PropertyDictionary& inputTable, std::string_view key);

/// The text under `key`; a missing one is logged and gives an empty text.
std::string getTextForKey(const PropertyDictionary& inputTable, std::string_view key);

/// The text under a key that may be left out; empty when it is.
std::string getOptionalText(const PropertyDictionary& inputTable, std::string_view key);

void printHashTable(const PropertyDictionary* inputTable);
void printArrayList(const PropertyArray* inputTable);

}  // namespace pellion::HashTableDB
