/*
 * Keeps a uniquely named folder on disk for the object's lifetime, with the game's view of it in
 * `folder_` and raw file access beside that.
 */
#include "support/temporary_save_folder.h"

#include "engine/storage/files.h"

#include <filesystem>
#include <fstream>

namespace pellion {

TemporarySaveFolder::TemporarySaveFolder() : path_(std::filesystem::temp_directory_path() / "pellion-test-XXXXXX")
{
    // Replaces the X's inside `path_` itself, so every later use sees the real name.
    if (!mkdtemp(path_.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    reopen();
}

TemporarySaveFolder::~TemporarySaveFolder()
{
    // Closes the folder before its files are deleted.
    folder_.reset();
    std::filesystem::remove_all(path_);
}

void TemporarySaveFolder::reopen()
{
    // `emplace` destroys the open folder before it constructs the next.
    folder_.emplace(path_).syncToDisk = false;
}

std::string TemporarySaveFolder::read(std::string_view name) const
{
    return readFile(folder_->pathOf(name));
}

void TemporarySaveFolder::overwrite(std::string_view name, std::string_view bytes) const
{
    std::ofstream(folder_->pathOf(name), std::ios::binary) << bytes;
}

std::vector<std::string> TemporarySaveFolder::fileNames() const
{
    // The order is unspecified, so sort before comparing.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

}  // namespace pellion
