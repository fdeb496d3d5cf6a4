#pragma once

#include "engine/storage/fields.h"

namespace pellion {

/// The bytes of a binary save file: a signature, `version`, the fields in their listed order, and a checksum.
std::string encodeRecords(int version, const FieldList& list);

/// Reads such bytes back. Throws a DataError when they are cut short, garbled, of another version or hold a value
/// out of range. Some fields may be filled by then, so read into a copy.
void decodeRecords(std::string_view bytes, int version, const FieldList& list);

/// The eight bytes that end a file with this content: 64-bit FNV-1a, lowest byte first.
std::string checksumOf(std::string_view bytes);

}  // namespace pellion
