#pragma once

#include "app/game.h"
#include "playtest/autopilot.h"

#include <deque>
#include <stdexcept>

namespace pellion {

/// Why a command did not do what it was asked.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The running game as commands see it.
class Playtest final : public Tracked {
public:
    std::deque<std::string> log;  // the newest lines
    std::deque<std::string> events;
    AutopilotSwitch autopilot;
    bool mayQuit = true;  // whether the game is allowed to quit by itself

    /// Runs the first frame.
    explicit Playtest(const GameOptions& options);
    ~Playtest() override;

    Game& game() { return game_; }
    std::uint64_t seed() const { return seed_; }

    /// One frame. Throws a `CommandFailure` on an engine fault, and once the game has quit.
    void step();
    /// What the game's own step took in the last frame, without the autopilot's thinking.
    double gameStepMilliseconds() const { return gameStepMilliseconds_; }
    void wait(float seconds);
    /// False when the time ran out first.
    bool stepUntil(float seconds, const std::function<bool()>& condition);

    void quit();
    void failOnFaults() const;

private:
    Game game_;
    std::uint64_t seed_;
    bool hasQuit_ = false;
    double gameStepMilliseconds_ = 0;
};

}  // namespace pellion
