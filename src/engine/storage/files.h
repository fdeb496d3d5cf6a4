#pragma once

#include <string>
#include <string_view>

namespace pellion {

/// All the bytes of a file. Throws a DataError when it cannot be read.
std::string readFile(const std::string& path);

/// All the bytes of a file shipped in the data folder.
std::string readDataFile(std::string_view fileName);

}  // namespace pellion
