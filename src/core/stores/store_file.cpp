#include "core/stores/store_file.h"

#include "engine/storage/persistent_folder.h"
#include "engine/storage/record_file.h"

namespace pellion {
namespace {

/// Of the three stores' layout. Raise it when a stored field list changes.
constexpr int version = 1;

}  // namespace

void saveStoreFile(std::string_view fileName, const FieldList& list)
{
    PersistentFolder::current().write(fileName, encodeRecords(version, list));
}

bool loadStoreFile(std::string_view fileName, const FieldList& list)
{
    return PersistentFolder::current().load(fileName,
                                            [&](std::string_view bytes) { decodeRecords(bytes, version, list); });
}

}  // namespace pellion
