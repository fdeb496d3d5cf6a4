/*
 * Looks up values and texts in property-list tables and writes tables to the log. The lookups
 * differ in whether a missing key is logged.
 */
#include "core/profile/hash_table_db.h"

#include "engine/base/log.h"

namespace pellion::HashTableDB {

const PropertyValue* getValueForKey(const PropertyDictionary& inputTable, std::string_view key)
{
    const PropertyValue* value = inputTable.find(key);
    if (!value) {
        logInfo("Key : {}not found when parsing some table", key);
    }
    // Points into the table, so it must not be used after the table is gone.
    return value;
}

std::string getTextForKey(const PropertyDictionary& inputTable, std::string_view key)
{
    const PropertyValue* value = getValueForKey(inputTable, key);
    return value ? value->text() : "";
}

std::string getOptionalText(const PropertyDictionary& inputTable, std::string_view key)
{
    // Asks with contains first, because getTextForKey would log a key that is allowed to be
    // missing.
    return inputTable.contains(key) ? inputTable.at(key).text() : "";
}

void printHashTable(const PropertyDictionary* inputTable)
{
    // Null is accepted and prints nothing.
    if (inputTable) {
        for (const auto& [key, value] : inputTable->entries()) {
            logInfo("{}   {}", key, value.describe());
        }
    }
}

void printArrayList(const PropertyArray* inputTable)
{
    if (inputTable) {
        for (const PropertyValue& value : *inputTable) {
            logInfo("{}", value.describe());
        }
    }
}

}  // namespace pellion::HashTableDB
