#include "engine/base/fault.h"

#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace pellion {
namespace {

constexpr std::size_t maxRemembered = 32;
std::vector<std::string> faults;

}  // namespace

void reportFault(const Tracked* source, const char* during, const std::exception& error)
{
    auto line = fmt::format("Fault in {} of {}: {}", during, source ? source->describe() : "the game", error.what());

    // A fault in a frame step comes again sixty times a second.
    if (std::find(faults.begin(), faults.end(), line) != faults.end())
        return;

    writeLog(LogLevel::Error, line);
    if (faults.size() == maxRemembered)
        faults.erase(faults.begin());
    faults.push_back(std::move(line));
}

std::vector<std::string> takeFaults()
{
    return std::exchange(faults, {});
}

}  // namespace pellion
