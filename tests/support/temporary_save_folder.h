#pragma once

#include "engine/storage/persistent_folder.h"

#include <optional>
#include <vector>

namespace pellion {

/// An open persistent folder that starts empty and is deleted afterwards.
class TemporarySaveFolder {
public:
    TemporarySaveFolder();
    ~TemporarySaveFolder();

    PersistentFolder* operator->() { return &*folder_; }

    /// Closes the folder and opens it again, as a new run of the game does.
    void reopen();

    // These go straight to the disk, behind the game's back.
    std::string read(std::string_view name) const;
    void overwrite(std::string_view name, std::string_view bytes) const;
    std::vector<std::string> fileNames() const;

private:
    std::string path_;
    std::optional<PersistentFolder> folder_;
};

}  // namespace pellion
