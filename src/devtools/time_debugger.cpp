/*
 * Adds up time over several runs: measured_ holds those that have ended, and runningSince_ marks
 * the one under way, if there is one.
 */
#include "devtools/time_debugger.h"

#include "engine/base/log.h"

namespace pellion {

void TimeDebugger::onCreate()
{
    if (!instance) {
        instance = *this;
    }
    object().keepAcrossScenes();
}

void TimeDebugger::StartTimeCalculation()
{
    // Taking a new start during a run would lose the time since the first.
    if (!runningSince_) {
        runningSince_ = Clock::now();
    }
}

void TimeDebugger::StopTimeCalculation()
{
    // Must come before the reset, as elapsed() counts the open run only while its start is known.
    // A second stop leaves the sum as it is.
    measured_ = elapsed();
    runningSince_.reset();
}

void TimeDebugger::ShowElapsedTime() const
{
    logInfo("Time Taken: {}", GetTimeInSeconds());
}

float TimeDebugger::GetTimeInSeconds() const
{
    // The remainder drops full minutes: 75.9 seconds become 75, then 15.
    return static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(elapsed()).count() % 60);
}

TimeDebugger::Clock::duration TimeDebugger::elapsed() const
{
    return runningSince_ ? measured_ + (Clock::now() - *runningSince_) : measured_;
}

}  // namespace pellion
