/*
 * Packs a list of fields into bytes and unpacks them again, with the same `FieldList` driving both
 * a writer and a reader. The file holds no field names, only values one after another, so both
 * sides must list the same fields in the same order, and a changed layout needs a new version
 * number. The checksum is verified before any field is read.
 */
#include "engine/storage/record_file.h"

#include "engine/storage/data_error.h"

#include <cereal/archives/portable_binary.hpp>
#include <fmt/format.h>

#include <sstream>

namespace pellion {
namespace {

constexpr std::string_view signature = "PLNR";
constexpr std::size_t checksumSize = 8;

class RecordWriter final : public Fields {
public:
    RecordWriter() : Fields(Purpose::Save) {}

    std::string bytes() const { return stream_.str(); }

private:
    void visit(Name, bool& value) override { archive_(static_cast<std::uint8_t>(value)); }
    void visit(Name, int& value) override { archive_(value); }
    void visit(Name, float& value) override { archive_(value); }

    // The length in four bytes, then the characters without a terminator: "ab" takes six bytes.
    void visit(Name, std::string& value) override
    {
        archive_(static_cast<std::uint32_t>(value.size()), cereal::binary_data(value.data(), value.size()));
    }

    bool isPresent(Name name, bool presentInMemory) override
    {
        visit(name, presentInMemory);
        return presentInMemory;
    }

    bool enterList(Name, std::size_t& size) override
    {
        archive_(static_cast<std::uint32_t>(size));
        return true;
    }

    // Must be declared before `archive_`, which writes its byte-order mark into the stream while
    // it is being constructed.
    std::ostringstream stream_;
    cereal::PortableBinaryOutputArchive archive_{stream_};
};

class RecordReader final : public Fields {
public:
    explicit RecordReader(std::string_view bytes) : Fields(Purpose::Read), stream_(std::string(bytes)) {}

    std::streamsize bytesLeft() { return stream_.rdbuf()->in_avail(); }

private:
    void visit(Name, int& value) override { archive_(value); }
    void visit(Name, float& value) override { archive_(value); }

    void visit(Name name, bool& value) override
    {
        std::uint8_t byte = 0;
        archive_(byte);
        require(byte <= 1, name, "is neither true nor false");
        value = byte == 1;
    }

    void visit(Name name, std::string& value) override
    {
        value.resize(readCount(name));
        archive_(cereal::binary_data(value.data(), value.size()));
    }

    // The file decides, not what is in memory.
    bool isPresent(Name name, bool) override
    {
        bool present = false;
        visit(name, present);
        return present;
    }

    bool enterList(Name name, std::size_t& size) override
    {
        size = readCount(name);
        return true;
    }

    /// Every element takes at least a byte, which bounds what a bad count can make us allocate.
    std::size_t readCount(Name name)
    {
        std::uint32_t count = 0;
        archive_(count);
        // Tested before the caller resizes anything. At the end of the stream `in_avail` may be
        // negative, so a count of zero passes without the comparison.
        require(count == 0 || count <= bytesLeft(), name, "is longer than the file");
        return count;
    }

    std::istringstream stream_;
    cereal::PortableBinaryInputArchive archive_{stream_};
};

}  // namespace

std::string checksumOf(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        // The cast keeps a byte such as 0x80 from being sign-extended over the upper bits; the
        // product wraps at 64 bits on purpose. Empty input leaves the starting value, so its first
        // checksum byte is 0x25.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    std::string checksum;
    for (std::size_t i = 0; i < checksumSize; ++i) {
        checksum += static_cast<char>(hash >> (8 * i));
    }
    return checksum;
}

std::string encodeRecords(int version, const FieldList& list)
{
    RecordWriter writer;
    writer("version", version);
    list(writer);
    const std::string content = std::string(signature) + writer.bytes();
    return content + checksumOf(content);
}

void decodeRecords(std::string_view bytes, int version, const FieldList& list)
{
    // The length test keeps both `substr` calls in range: with 10 bytes, only 2 would be left as
    // content, less than the signature.
    if (!bytes.starts_with(signature) || bytes.size() < signature.size() + checksumSize) {
        throw DataError("it is not a save file");
    }
    const std::string_view content = bytes.substr(0, bytes.size() - checksumSize);
    if (!bytes.ends_with(checksumOf(content))) {
        throw DataError("its checksum is wrong");
    }
    try {
        // Constructed inside the `try`, as the archive already reads a byte then and throws if
        // there is none.
        RecordReader reader(content.substr(signature.size()));
        int storedVersion = 0;
        reader("version", storedVersion);
        if (storedVersion != version) {
            throw DataError(fmt::format("it is of version {}, and this game reads {}", storedVersion, version));
        }
        list(reader);
        reader.require(reader.bytesLeft() <= 0, {}, "goes on after the last record");
    } catch (const cereal::Exception&) {
        throw DataError("it ends before the last record");
    }
}

}  // namespace pellion
