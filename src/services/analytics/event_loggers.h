#pragma once

#include "engine/scene/behaviour.h"

// Behaviours that a scene places to report fixed analytics events.
namespace pellion {

/// Reports "PN_" + `eventString` at each click of the button on its object.
class LogEventOnButtonClick final : public Behaviour {
public:
    std::string eventString = "Enter Event Here";

private:
    void onStart() override;
};

/// The same, in one career level only.
class LogLevelSpecificEventOnButtonClick final : public Behaviour {
public:
    int levelToTest = 3;  // counted from 1
    std::string eventString;
    int startedLevelNumber = 0;

private:
    void onStart() override;
};

class LogEventOnEnable final : public Behaviour {
public:
    std::string eventString = "Enter Event Here";

    void LogEvent();

private:
    void onEnable() override { LogEvent(); }
};

/// In one career level, reports the first wheelie and each time that the player leaves or comes back.
class LogEventsForSpecificLeve final : public Behaviour {
public:
    Event<bool>* wheelieEvent = nullptr;  // the bike's class-wide one
    int levelToTest = 3;                  // counted from 1
    int startedLevelNumber = 0;
    bool eventLogged = false;

private:
    void onEnable() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onWheelie(bool isWheelie);
    bool reportInTestedLevel(const std::string& prefix) const;
};

}  // namespace pellion
