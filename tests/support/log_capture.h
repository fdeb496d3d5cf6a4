#pragma once

#include "engine/base/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pellion {

/// Collects the log's lines for as long as it exists.
class LogCapture {
public:
    std::vector<std::string> lines;

    LogCapture()
    {
        setLogReader([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { setLogReader({}); }

    /// How many lines hold this text.
    int count(std::string_view part) const
    {
        const auto holdsPart = [part](const std::string& line) { return line.find(part) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(lines, holdsPart));
    }
};

}  // namespace pellion
