#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace pellion::input {

/// Whether a keyboard has a key of this name.
bool isKeyName(const char* name);

/// Turns the window's events and the device's sensors into input. Make it after the window.
class EventPump {
public:
    struct Report {
        bool quit = false;
        bool resized = false;
        bool suspended = false;  // a state, not a change: the window is minimised or has lost the focus
    };

    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Injects all that has happened since the last call. `screen` is the drawable's size in pixels.
    Report pump(Vec2 screen);

private:
    void readWindow(const SDL_Event& event, Report& report);
    void readMouse(const SDL_Event& event, Vec2 screen);
    void readFinger(const SDL_Event& event, Vec2 screen);
    void readSensor(const SDL_Event& event);

    bool unfocused_ = false;
    bool minimised_ = false;
    Vec2 mousePosition_{0};
    std::map<std::int64_t, int> fingers_;  // our number for each finger that is down
    int nextFinger_ = 1;
    std::uint32_t lastTurnTime_ = 0;  // milliseconds
};

}  // namespace pellion::input
