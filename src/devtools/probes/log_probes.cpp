/*
 * Turns life-cycle and physics callbacks into log lines. The two contact callbacks share
 * logMeeting, while Timescalecheck sets off two separate repeats with the same period, whose lines
 * can be compared in the log.
 */
#include "devtools/probes/log_probes.h"

#include "core/helpers/helper_functions.h"
#include "devtools/debug_utility.h"
#include "engine/base/log.h"

namespace pellion {
namespace {

constexpr float logPeriod = 2;  // seconds

void logMeeting(const SceneObject& own, std::string_view how, const SceneObject& other)
{
    logInfo("{} {} with: {}tag: {}", own.name, how, other.name, other.tag);
}

}  // namespace

void Timescalecheck::onStart()
{
    callEvery("log", logPeriod, logPeriod, [] { logInfo("Delayed call"); });
    start(keepLogging());
}

Routine Timescalecheck::keepLogging()
{
    // The loop has no end of its own. It logs before it waits, so the first line does not wait out
    // a period.
    while (true) {
        logInfo("Routine");
        // Suspending here hands control back; without it the loop would never let the frame
        // finish.
        co_await seconds(logPeriod);
    }
}

void Test::onStart()
{
    DebugUtility::DebugLog(object().name + " has started");
}

void PrintNameOfOtherObjectOnCollision::onCollision(const Contact& contact)
{
    logMeeting(object(), "Collided", contact.other.owner());
}

void PrintNameOfOtherObjectOnCollision::onTriggerEnter(Collider& other)
{
    logMeeting(object(), "Triggered", other.object());
}

void PrintNameOnEnable::onEnable()
{
    HelperFunctions::LogInEditor(object().name + " is enabled");
}

}  // namespace pellion
