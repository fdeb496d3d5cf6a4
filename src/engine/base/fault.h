#pragma once

#include "engine/base/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pellion {

/// A mistake in the game's code or content: an empty `Ref`, a missing required resource.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs a fault and remembers it for `takeFaults`. `source` may be null.
void reportFault(const Tracked* source, const char* during, const std::exception& error);

/// The faults reported since the last call. A test fails on any.
std::vector<std::string> takeFaults();

/// Runs game code for `source`. Whatever it throws is reported as a fault, and the game goes on.
template <class Action>
void guarded(Ref<const Tracked> source, const char* during, Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        reportFault(source.get(), during, error);
    }
}

}  // namespace pellion
