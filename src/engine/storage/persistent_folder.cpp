/*
 * Keeps named files in one folder so that a new save appears under its name only when it is
 * complete. Writing goes to a temporary name first, keeps the old file as a spare and then
 * renames; loading falls back on the spare when the reader refuses the file, and moves the refused
 * one aside. A lock on the folder keeps a second running copy from changing the files. Open
 * folders form a stack through outer_, so they must be closed in the reverse order of their
 * opening.
 */
#include "engine/storage/persistent_folder.h"

#include "engine/base/log.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace pellion {
namespace {

constexpr const char* unfinishedSuffix = ".unfinished";
constexpr const char* previousSuffix = ".previous";
constexpr const char* setAsideSuffix = ".damaged-";

PersistentFolder* currentFolder = nullptr;

bool isThere(const std::string& file)
{
    return ::access(file.c_str(), F_OK) == 0;
}

/// Why the file was refused, or nothing when it was accepted.
std::optional<std::string> offer(const std::string& file, const std::function<void(std::string_view)>& accept)
{
    try {
        accept(readFile(file));
        // Only a DataError counts as a refusal; any other exception from the reader passes on to
        // the caller of load.
        return std::nullopt;
    } catch (const DataError& error) {
        return error.what();
    }
}

}  // namespace

PersistentFolder::PersistentFolder(std::string path)
    : path_(std::move(path)), outer_(std::exchange(currentFolder, this))
{
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    // This descriptor carries the lock and later serves to sync the folder, so it stays open until
    // the destructor.
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        logWarning("The save folder {} cannot be opened: {}", path_, error ? error.message() : std::strerror(errno));
        return;
    }
    // Only EWOULDBLOCK means that someone else holds the lock. Where flock fails for another
    // reason, such as a file system without locks, the folder is still written to.
    heldByAnotherCopy_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

PersistentFolder::~PersistentFolder()
{
    // Saved first, while the lock is still held; closing the descriptor gives it up.
    if (preferences_) {
        preferences_->save();
    }
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    currentFolder = outer_;
}

std::string PersistentFolder::defaultPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over as if it were not set.
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/pellion";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/pellion";
}

PersistentFolder& PersistentFolder::current()
{
    if (!currentFolder) {
        throw Fault("No persistent folder is open");
    }
    return *currentFolder;
}

bool PersistentFolder::isOpen()
{
    return currentFolder != nullptr;
}

std::string PersistentFolder::pathOf(std::string_view name) const
{
    return path_ + (name.starts_with('/') ? "" : "/") + std::string(name);
}

bool PersistentFolder::exists(std::string_view name) const
{
    return isThere(pathOf(name));
}

Preferences& PersistentFolder::preferences()
{
    if (!preferences_) {
        preferences_ = std::make_unique<Preferences>(*this);
    }
    return *preferences_;
}

bool PersistentFolder::write(std::string_view name, std::string_view bytes)
{
    const std::string file = pathOf(name);
    const std::string unfinished = file + unfinishedSuffix;
    // A refused file that could not be moved earlier must go aside now. Otherwise it would become
    // the spare below and push out the one already there.
    const bool wayIsClear = !awaitingSetAside_.contains(file) || !setAside(file).empty();
    if (wayIsClear && writeWhole(unfinished, bytes)) {
        keepPreviousCopy(file);
        // The rename replaces the old file in one step. It comes after the new bytes are synced,
        // so that a power cut does not leave the name pointing at incomplete data; syncing the
        // folder then makes the rename itself last.
        if (mayOperate() && ::rename(unfinished.c_str(), file.c_str()) == 0) {
            syncFolder();
            return true;
        }
    }
    logWarning("Could not save {}: {}", file, std::strerror(errno));
    // If another copy holds the folder, the unfinished file may be the one it is writing.
    if (!heldByAnotherCopy_) {
        ::unlink(unfinished.c_str());
    }
    return false;
}

bool PersistentFolder::load(std::string_view name, const std::function<void(std::string_view)>& accept)
{
    const std::string file = pathOf(name);
    if (!isThere(file)) {
        return false;
    }
    const auto problem = offer(file, accept);
    if (!problem) {
        return true;
    }

    const std::string previous = file + previousSuffix;
    // The reader may thus run twice, so it must overwrite whatever a failed first attempt left
    // behind.
    const bool recovered = !offer(previous, accept);
    const std::string newPath = setAside(file);
    // The spare may take the name only once the refused file has left it, since rename would
    // overwrite that file. If the move failed, the spare stays where it is and the next write
    // tries the move again.
    if (recovered && !newPath.empty()) {
        // Back in place, so that it is found again if the game ends before the next save.
        ::rename(previous.c_str(), file.c_str());
    } else if (!recovered && isThere(previous)) {
        // A spare that was refused too is moved out of the way, since the next saves would delete
        // it.
        setAside(previous);
    }
    logWarning("{} cannot be used ({}); {}; {}", file, *problem,
               newPath.empty() ? "it could not be set aside yet" : "set aside as " + newPath,
               recovered ? "using the previous copy" : "starting afresh");
    return recovered;
}

void PersistentFolder::remove(std::string_view name)
{
    if (heldByAnotherCopy_) {
        return;
    }
    const std::filesystem::path file = pathOf(name);
    // The dot makes the prefix for "slot1" match "slot1.previous" but not "slot10". Any other file
    // whose name continues after that dot is deleted as well, so stored names must not extend one
    // another that way.
    const std::string copyPrefix = file.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string entryName = entry.path().filename();
        if (entryName == file.filename() || entryName.starts_with(copyPrefix)) {
            std::filesystem::remove(entry.path(), error);
            if (error) {
                logWarning("Could not delete {}: {}", entry.path().string(), error.message());
            }
        }
    }
    syncFolder();
}

// Asked before the steps that change files. On refusal it sets errno, so callers treat it like a
// failed system call and the warning can give a reason.
bool PersistentFolder::mayOperate() const
{
    if (heldByAnotherCopy_) {
        errno = EBUSY;
        return false;
    }
    if (failOperation && failOperation()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

bool PersistentFolder::writeWhole(const std::string& file, std::string_view bytes) const
{
    const int descriptor = mayOperate() ? ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (descriptor < 0) {
        return false;
    }
    while (!bytes.empty()) {
        // One call may store only part of the bytes: if 4 of 10 are written, the loop goes on with
        // the other 6. An interrupted call is repeated, and any other failure leaves bytes over,
        // which marks the file as not stored.
        const ssize_t written = mayOperate() ? ::write(descriptor, bytes.data(), bytes.size()) : -1;
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    const bool stored = bytes.empty() && mayOperate() && (!syncToDisk || ::fsync(descriptor) == 0);
    // A statement of its own, so that the descriptor is closed even when storing failed. An error
    // reported at closing also counts as a failure.
    const bool closed = ::close(descriptor) == 0;
    return stored && closed;
}

void PersistentFolder::keepPreviousCopy(const std::string& file) const
{
    // A second name for the old file, so that there is no moment without the first. The save is worth more than
    // its spare, so a failure here does not stop it.
    const std::string previous = file + previousSuffix;
    if (!isThere(file) || !mayOperate()) {
        return;
    }
    ::unlink(previous.c_str());
    // link does not replace an existing name, which is why the old spare is removed first.
    if (mayOperate() && ::link(file.c_str(), previous.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::copy_file(file, previous, ignored);  // some file systems have no links
    }
}

void PersistentFolder::syncFolder() const
{
    if (syncToDisk && descriptor_ >= 0) {
        ::fsync(descriptor_);
    }
}

/// Gives the file's new path, or an empty one when it could not be moved.
std::string PersistentFolder::setAside(const std::string& file)
{
    int number = 0;
    std::string newPath;
    do {
        // Takes the first free number: with .damaged-1 and .damaged-2 present, the file becomes
        // .damaged-3 and the earlier ones are kept.
        newPath = file + setAsideSuffix + std::to_string(++number);
    } while (isThere(newPath));

    // ENOENT counts as success, since a file that is gone needs no more protection.
    if (mayOperate() && (::rename(file.c_str(), newPath.c_str()) == 0 || errno == ENOENT)) {
        awaitingSetAside_.erase(file);
        return newPath;
    }
    // Remembered so that write tries again before it replaces the file.
    awaitingSetAside_.insert(file);
    return {};
}

}  // namespace pellion
