#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace pellion {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Main thread only.
void writeLog(LogLevel level, std::string_view line);

/// Lets a test or a tool read the log as it is written; an empty function stops that.
void setLogReader(std::function<void(std::string_view line)> reader);

/// Lines below this level still reach the reader, but are not printed.
void setPrintedLogLevel(LogLevel level);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pellion
