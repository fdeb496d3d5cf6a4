/*
 * Records events and user properties in the persistent folder. Each event becomes one line of JSON
 * at the end of a log, which loses its older half when it grows past `maxLogBytes`, and is then
 * passed on through `eventLogged`. Properties are kept in a file of their own, which is read
 * afresh on each call and not held in memory.
 */
#include "kits/analytics/analytics.h"

#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/persistent_folder.h"

#include <filesystem>
#include <fstream>

namespace pellion::analytics {
namespace {

constexpr char logName[] = "analytics.jsonl";
constexpr char propertiesName[] = "analytics_properties.json";

struct Property {
    std::string name;
    std::string value;

    void fields(Fields& field)
    {
        field("name", name);
        field("value", value);
    }
};

struct Properties {
    std::vector<Property> all;

    // Used for both reading and writing, so the two agree on the names. The list refers to this
    // object and must not outlive it.
    FieldList list()
    {
        return [this](Fields& field) { field("properties", all); };
    }

    Properties()
    {
        PersistentFolder::current().load(propertiesName, [this](std::string_view text) { readJson(text, list()); });
    }
};

void dropOlderHalf(const std::string& path)
{
    try {
        const std::string lines = readFile(path);
        // With a limit of 900, a log of 1000 bytes is searched from byte 550, and what follows the
        // next line feed is kept, so no line is cut in two. `std::min` keeps the subtraction from
        // wrapping round on a short log.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), maxLogBytes / 2));
        std::ofstream(path) << (cut == std::string::npos ? "" : lines.substr(cut + 1));
    } catch (const DataError&) {
        // A log that cannot be read is not worth troubling the player with.
    }
}

void appendToLog(std::string name)
{
    if (!PersistentFolder::isOpen() || PersistentFolder::current().isHeldByAnotherCopy())
        return;
    const std::string path = PersistentFolder::current().pathOf(logName);
    // Anything but a plain file is left alone: opening a pipe or a device to write can wait forever.
    std::error_code error;
    // This form reports errors through `error` instead of throwing; a failed query gives neither
    // accepted type, so nothing is written.
    const auto type = std::filesystem::status(path, error).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found)
        return;
    std::ofstream log(path, std::ios::app);
    // `std::endl` flushes the line, which `dropOlderHalf` needs because it reads the file through
    // another stream.
    log << writeJson([&](Fields& field) { field("event", name); }) << std::endl;
    if (log.tellp() > static_cast<std::streamoff>(maxLogBytes))
        dropOlderHalf(path);
}

}  // namespace

void logEvent(const std::string& name)
{
    // Listeners are told even when the log was not written, for instance while another copy holds
    // the folder.
    appendToLog(name);
    eventLogged.raise(name);
}

void setUserProperty(const std::string& name, const std::optional<std::string>& value)
{
    Properties properties;
    // Removing the old entry first keeps each name unique. With no value given, the removal is all
    // that happens before the file is written back.
    std::erase_if(properties.all, [&](const Property& property) { return property.name == name; });
    if (value)
        properties.all.push_back({name, *value});
    PersistentFolder::current().write(propertiesName, writeJson(properties.list()));
}

std::optional<std::string> userProperty(const std::string& name)
{
    const Properties properties;
    for (const Property& property : properties.all) {
        if (property.name == name)
            return property.value;
    }
    return std::nullopt;
}

}  // namespace pellion::analytics
