/*
 * Unpacks a zip archive from memory into a folder with libzip. unpackZip() checks and reads the
 * entries into memory first and writes them only afterwards, so an archive that is refused for its
 * contents leaves no files behind. A failure during the writing can still leave the files written
 * before it. Refusals and failed writes are thrown as ZipError.
 */
#include "engine/net/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace pellion {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    fs::path path;
    std::string bytes;
};

Archive openArchive(std::string_view bytes)
{
    // libzip reads straight from the caller's bytes without copying or freeing them, so they must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // An opened archive owns its source, but after a failed open the source is still ours to
        // free.
        zip_source_free(source);
        throw ZipError("not a zip archive");
    }
    return {archive, &zip_discard};
}

fs::path checkedPath(zip_t* archive, zip_uint64_t index)
{
    const char* name = zip_get_name(archive, index, 0);
    const fs::path path = name ? name : "";
    // Compares whole parts of the path, so "a/../b" is refused while a file named "a..b" passes.
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    if (path.empty() || path.is_absolute() || climbs || path.native().find('\\') != std::string::npos)
        throw ZipError("an entry lies outside the folder");

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF there is a symbolic
    // link. A link could lead later entries out of the folder.
    if (system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
        throw ZipError("an entry is a link");
    return path;
}

/// Counts what really comes out, since the sizes that an archive states may be lies.
std::string readEntry(zip_t* archive, zip_uint64_t index, std::size_t room)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    std::string bytes;
    char chunk[16384];
    while (true) {
        const zip_int64_t length = file ? zip_fread(file.get(), chunk, sizeof chunk) : -1;
        if (length < 0)
            throw ZipError("an entry is damaged");
        if (length == 0)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(length));
        // Tested after each chunk, so memory use goes at most 16 KiB past the room before this
        // stops.
        if (bytes.size() > room)
            throw ZipError("the archive unpacks to too much");
    }
}

void writeEntry(const fs::path& target, const std::string& bytes)
{
    std::error_code shownByTheWrite;
    fs::create_directories(target.parent_path(), shownByTheWrite);
    std::ofstream file(target, std::ios::binary);
    // The flush brings out errors such as a full disk before the check below; left to the
    // destructor, they would go unnoticed.
    file << bytes << std::flush;
    if (!file)
        throw ZipError("an entry could not be written");
}

}  // namespace

void unpackZip(std::string_view bytes, const std::string& folder, ZipLimits limits)
{
    const Archive archive = openArchive(bytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.maxEntries)
        throw ZipError("the archive has too many entries");

    std::vector<Entry> entries;
    std::size_t room = limits.maxBytes;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        fs::path path = checkedPath(archive.get(), index);
        if (!path.has_filename())
            continue;  // a folder, which is made along with its files
        entries.push_back({std::move(path), readEntry(archive.get(), index, room)});
        // The limit is shared by the whole archive: of 100 bytes, an entry of 60 leaves 40 for the
        // rest. readEntry() never returns more than the room, so this cannot wrap below zero.
        room -= entries.back().bytes.size();
    }

    for (const Entry& entry : entries)
        writeEntry(folder / entry.path, entry.bytes);
}

}  // namespace pellion
