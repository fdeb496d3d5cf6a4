#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The one way in for the player's actions, whether they come from a window or from a script.
namespace pellion::input {

struct KeyEvent {
    std::string key;
    bool down = true;
};

struct PointerEvent {
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    Vec2 position{0};  // pixels from the screen's bottom left corner
    int id = 0;        // the mouse, or a finger from 1 up
};

struct WheelEvent {
    Vec2 notches{0};  // +y away from the player, +x to the right
    Vec2 position{0};
};

struct TextEvent {
    std::string text;
};

struct TiltEvent {
    Vec3 gravity{0};  // in g; the first one also tells that there is a sensor
};

struct TurnEvent {
    Vec3 radians{0};  // about the device's own axes, since the last one
};

/// Lets go of every key and pointer without clicking anything, as a pause of the application does.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, TiltEvent, TurnEvent, ReleaseAllEvent>;

/// Queues an event for the start of the next frame.
void inject(InputEvent event);

/// This frame's events in order, with key names in lower case, and without repeats of a key that is already down.
const std::vector<InputEvent>& events();

/// The form in which events() names a key.
std::string canonicalKey(std::string_view key);

}  // namespace pellion::input
