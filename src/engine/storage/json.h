#pragma once

#include "engine/storage/fields.h"

namespace pellion {

enum class UnknownFields { Refuse, Ignore };

/// Fills fields from the text of a JSON object. A field that the text leaves out keeps its value; an enumeration is
/// given by name or number. Throws a DataError that names the field.
void readJson(std::string_view text, const FieldList& list, UnknownFields unknown = UnknownFields::Refuse);

/// Reads a table shipped in the data folder. Errors name the file and the field, and a misspelt field is one.
///
///     readTable("tables/opponents.json", [&](Fields& field) { field("opponents", opponents); });
void readTable(std::string_view fileName, const FieldList& list);

/// The fields as one line of JSON, enumerations as their numbers.
std::string writeJson(const FieldList& list);

}  // namespace pellion
