/*
 * Loads a whole file into a string and reports a failure as a DataError that names the path.
 */
#include "engine/storage/files.h"

#include "engine/base/data_folder.h"
#include "engine/storage/data_error.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace pellion {

std::string readFile(const std::string& path)
{
    // 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read.
    constexpr std::uintmax_t largestFile = 64 << 20;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the string is allocated, so that an error or a huge size does not become a
    // huge allocation.
    if (error || size > largestFile) {
        throw DataError(fmt::format("{} cannot be read: {}", path, error ? error.message() : "it is too large"));
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // This also fails when the file has become shorter since its size was taken. An empty file
    // passes and gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw DataError(fmt::format("{} cannot be read", path));
    }
    return bytes;
}

std::string readDataFile(std::string_view fileName)
{
    return readFile(dataPath(fileName));
}

}  // namespace pellion
