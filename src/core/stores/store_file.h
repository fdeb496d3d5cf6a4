#pragma once

#include "engine/storage/fields.h"

namespace pellion {

/// Writes a store's binary file in the persistent folder.
void saveStoreFile(std::string_view fileName, const FieldList& list);

/// Reads a store's file or, when that is damaged, its previous copy; false when neither can be used. A refused file
/// may have filled some fields, so `list` must lead to a scratch copy that the caller adopts only on true.
bool loadStoreFile(std::string_view fileName, const FieldList& list);

}  // namespace pellion
