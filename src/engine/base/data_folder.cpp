/*
 * Finds the data folder once, on first use, and builds the paths of shipped files from it until
 * `setDataFolder` replaces it.
 */
#include "engine/base/data_folder.h"

#include <filesystem>

namespace pellion {
namespace {

std::string locateDataFolder()
{
    std::error_code ignored;
    // For /usr/bin/game the installed folder is /usr/share/pellion. If the link cannot be read,
    // both candidates become relative to the working directory.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto installed = programFolder.parent_path() / "share" / "pellion";
    return std::filesystem::is_directory(installed, ignored) ? installed : programFolder / "data";
}

std::string& storedFolder()
{
    static std::string folder = locateDataFolder();
    return folder;
}

}  // namespace

const std::string& dataFolder()
{
    return storedFolder();
}

void setDataFolder(std::string folder)
{
    storedFolder() = std::move(folder);
}

std::string dataPath(std::string_view relativePath)
{
    return dataFolder() + '/' + std::string(relativePath);
}

}  // namespace pellion
