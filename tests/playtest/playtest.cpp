/*
 * Drives one game a frame at a time for the tests, keeping its log lines, its analytics events and
 * its faults at hand. Waiting and waiting for a condition both come down to step, which lets the
 * autopilot act, advances the world, honours a quit request and then throws on a fault. The
 * constructor's first frame goes straight to the world, so its faults are left to the next check.
 */
#include "playtest/playtest.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/net/links.h"
#include "engine/net/web_request.h"
#include "engine/scene/time.h"
#include "kits/analytics/analytics.h"

#include <chrono>
#include <cmath>

namespace pellion {
namespace {

void remember(std::deque<std::string>& lines, std::string_view line)
{
    constexpr std::size_t mostLines = 5000;
    if (lines.size() == mostLines)
        lines.pop_front();
    lines.emplace_back(line);
}

}  // namespace

Playtest::Playtest(const GameOptions& options) : game_(options), seed_(options.seed)
{
    setLogReader([this](std::string_view line) { remember(log, line); });
    analytics::eventLogged.add(*this, [this](const std::string& name) { remember(events, name); });
    setLinkOpener([](const std::string& address) { logInfo("Opened the link {}", address); });
    game_.saveFolder().syncToDisk = false;
    world().step();
}

Playtest::~Playtest()
{
    setLogReader({});
}

void Playtest::step()
{
    if (hasQuit_)
        throw CommandFailure("the game has quit");

    // Frames here take next to no time, so a server would never be quick enough for them.
    if (WebRequest::anyPending())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Kept outside the timed stretch, so that the measured milliseconds are the world's alone.
    autopilot.drive();
    const auto began = std::chrono::steady_clock::now();
    world().step();
    gameStepMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // The request is taken first, so that this happens on each frame, also when mayQuit is false.
    if (world().takeQuitRequest() && mayQuit)
        quit();
    failOnFaults();
}

void Playtest::wait(float seconds)
{
    stepUntil(seconds, [] { return false; });
}

bool Playtest::stepUntil(float seconds, const std::function<bool()>& condition)
{
    // Sixty frames make a second, rounded to the nearest: 0.1 seconds is 6 frames, and 0.005 is
    // none.
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) {
        if (condition())
            return true;
        step();
    }
    // Looks once more after the last frame, since the loop asks before it steps.
    return condition();
}

void Playtest::quit()
{
    hasQuit_ = true;
    world().quit();
}

void Playtest::failOnFaults() const
{
    if (const auto faults = takeFaults(); !faults.empty())
        throw CommandFailure(faults.front());
}

}  // namespace pellion
