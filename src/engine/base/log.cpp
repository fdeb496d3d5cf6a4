/*
 * Sends each line to a logger on standard error and then to the reader, if one is set.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace pellion {
namespace {

std::function<void(std::string_view)> logReader;

spdlog::logger& logger()
{
    // Made on first use and kept, since spdlog refuses a second logger of the same name.
    static const auto instance = [] {
        auto made = spdlog::stderr_logger_mt("pellion");
        made->set_pattern("[%l] %v");
        return made;
    }();
    return *instance;
}

spdlog::level::level_enum convert(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void writeLog(LogLevel level, std::string_view line)
{
    logger().log(convert(level), line);
    // Outside the logger, so the printed level does not filter what the reader gets.
    if (logReader)
        logReader(line);
}

void setLogReader(std::function<void(std::string_view)> reader)
{
    logReader = std::move(reader);
}

void setPrintedLogLevel(LogLevel level)
{
    logger().set_level(convert(level));
}

}  // namespace pellion
