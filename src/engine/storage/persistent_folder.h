#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace pellion {

class Preferences;

/// The folder that holds the player's files, and the one safe way to write and read them. Whoever runs the game
/// (main, playtest, a test) opens one before making the World and keeps it until the World is gone.
class PersistentFolder {
public:
    /// Off, a write survives the end of the process but not a power cut, and is far quicker.
    bool syncToDisk = true;

    /// For tests: asked before each file operation of a write; true makes that operation fail as on a full disk.
    std::function<bool()> failOperation;

    /// Creates the folder, locks it and makes it the current one. A folder that cannot be written is no error: the
    /// game plays on, and each failed save is logged.
    explicit PersistentFolder(std::string path);
    ~PersistentFolder();
    PersistentFolder(const PersistentFolder&) = delete;
    PersistentFolder& operator=(const PersistentFolder&) = delete;

    /// `$XDG_DATA_HOME/pellion`, or `~/.local/share/pellion`.
    static std::string defaultPath();

    /// The open folder; a fault when there is none.
    static PersistentFolder& current();
    static bool isOpen();

    /// Another running copy of the game holds the lock. This one then changes nothing in the folder.
    bool isHeldByAnotherCopy() const { return heldByAnotherCopy_; }

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// Replaces a file, all or nothing, and keeps the old one as its previous copy. A failure is logged and leaves
    /// the old file whole.
    bool write(std::string_view name, std::string_view bytes);

    /// Hands the file's bytes to `accept`, which throws a DataError to refuse them. A refused file is set aside and
    /// its previous copy is tried instead. False when nothing was accepted, as when there is no such file.
    bool load(std::string_view name, const std::function<void(std::string_view bytes)>& accept);

    /// Deletes a file with its previous and set-aside copies. A missing file is no error.
    void remove(std::string_view name);

    Preferences& preferences();

private:
    bool mayOperate() const;
    bool writeWhole(const std::string& file, std::string_view bytes) const;
    void keepPreviousCopy(const std::string& file) const;
    void syncFolder() const;
    std::string setAside(const std::string& file);

    std::string path_;
    int descriptor_ = -1;  // of the folder itself, which carries the lock
    bool heldByAnotherCopy_ = false;
    std::set<std::string> awaitingSetAside_;  // refused files that could not be moved yet
    std::unique_ptr<Preferences> preferences_;
    PersistentFolder* outer_;
};

}  // namespace pellion
