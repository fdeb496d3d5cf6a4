#include "app/frame_loop.h"

#include "app/game.h"
#include "engine/input/event_pump.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace pellion {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto frameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr auto pausedFrameTime = std::chrono::milliseconds(50);
constexpr int maxStepsPerPicture = 5;

/// A display at 60 Hz wakes us a little early or late; that must not turn into frames of no step and two steps.
constexpr auto earlyAllowance = frameTime / 4;

volatile std::sig_atomic_t signalled = 0;

}  // namespace

void quitOnSignals()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { signalled = 1; });
}

void runFrames(Game& game)
{
    input::EventPump events;
    auto nextStep = Clock::now();

    while (!signalled && !world().takeQuitRequest()) {
        std::this_thread::sleep_until(nextStep - earlyAllowance);

        const auto report = events.pump(game.window().size());
        if (report.quit)
            return;
        world().setPaused(report.suspended);

        int steps = 0;
        do {
            world().step();
            nextStep += frameTime;
        } while (++steps < maxStepsPerPicture && nextStep <= Clock::now());

        // Time that a slow machine or a scene load has lost stays lost.
        if (steps == maxStepsPerPicture)
            nextStep = std::max(nextStep, Clock::now());
        if (world().isPaused())
            nextStep = Clock::now() + pausedFrameTime;

        game.draw();
        game.window().present();
    }
}

}  // namespace pellion
