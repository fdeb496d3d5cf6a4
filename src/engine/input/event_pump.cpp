/*
 * Drains SDL's event queue on each pump() and passes keys, text, pointers and sensor readings on
 * through inject(), while quitting and window changes go into the returned report. Mouse and touch
 * positions both end up as drawable pixels from the bottom left. Focus, mouse position, finger
 * numbers and the last gyroscope time persist between calls, because a single event does not carry
 * them.
 */
#include "engine/input/event_pump.h"

#include "engine/input/events.h"

#include <SDL.h>

namespace pellion::input {

namespace {

using Action = PointerEvent::Action;

/// Sensors report along the axes of the device held upright, and the game is played with it on its side.
Vec3 alongScreen(const float* reading)
{
    const Vec3 upright(reading[0], reading[1], reading[2]);
    // Only x and y trade places, as the turn is about z: in landscape a reading of (1, 2, 3)
    // becomes (-2, 1, 3), and flipped it becomes (2, -1, 3).
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {-upright.y, upright.x, upright.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {upright.y, -upright.x, upright.z};
    default: return upright;
    }
}

Vec2 toPixels(Uint32 windowId, int x, int y, Vec2 screen)
{
    glm::ivec2 points(screen);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &points.x, &points.y);
    }
    // SDL counts window units down from the top, and a unit may cover several pixels. The half
    // aims at the middle of the unit: with 600 units over 1200 pixels, y = 0 becomes 599.5 * 2 =
    // 1199.
    return (Vec2(x, points.y - 1 - y) + 0.5f) * screen / Vec2(points);
}

}  // namespace

bool isKeyName(const char* name)
{
    return SDL_GetScancodeFromName(name) != SDL_SCANCODE_UNKNOWN;
}

EventPump::EventPump()
{
    // Otherwise each touch would arrive twice, the second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus then also arrives as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without sensor support, pump() still delivers keys, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        return;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // SDL sends updates only for sensors that have been opened.
        if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) {
            SDL_SensorOpen(i);
        }
    }
}

EventPump::~EventPump()
{
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

EventPump::Report EventPump::pump(Vec2 screen)
{
    Report report;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: report.quit = true; break;
        case SDL_WINDOWEVENT: readWindow(event, report); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Named by place, not by legend, so that W, A, S and D lie together on every keyboard.
            if (const SDL_Scancode key = event.key.keysym.scancode; !event.key.repeat) {
                // Android's back button has its own scancode; renaming it to Escape makes it the
                // key that backPressed() asks for.
                inject(KeyEvent{SDL_GetScancodeName(key == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key),
                                event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: inject(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: readMouse(event, screen); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: readFinger(event, screen); break;
        case SDL_SENSORUPDATE: readSensor(event); break;
        default: break;
        }
    }
    report.suspended = unfocused_ || minimised_;
    return report;
}

void EventPump::readWindow(const SDL_Event& event, Report& report)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: report.resized = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    // Focus clears both flags, so it ends a suspension by itself. The restoring events below clear
    // only minimised_, and the window stays suspended until focus returns.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused_ = false;
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: break;
    }
}

void EventPump::readMouse(const SDL_Event& event, Vec2 screen)
{
    if (event.type == SDL_MOUSEWHEEL) {
        // The position is the one stored by the last motion or left-button event.
        inject(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, mousePosition_});
    } else if (event.type == SDL_MOUSEMOTION) {
        mousePosition_ = toPixels(event.motion.windowID, event.motion.x, event.motion.y, screen);
        inject(PointerEvent{Action::Move, mousePosition_});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        mousePosition_ = toPixels(event.button.windowID, event.button.x, event.button.y, screen);
        inject(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up, mousePosition_});
    }
}

void EventPump::readFinger(const SDL_Event& event, Vec2 screen)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;  // a touch pad already moves the mouse
    }
    // A finger already down keeps its number, and one not yet known takes the next. Numbers count
    // up from 1 and are not handed out again after a lift, which leaves 0 to the mouse.
    const auto [finger, isNew] = fingers_.try_emplace(touch.fingerId, nextFinger_);
    if (isNew) {
        ++nextFinger_;
    }
    // Touch coordinates run from 0 to 1 from the top left, so y = 0.25 on a screen 1000 pixels
    // high becomes 750. The finger's number is copied here, before a lift erases its map entry.
    PointerEvent pointer{Action::Move, Vec2(touch.x, 1 - touch.y) * screen, finger->second};
    if (event.type == SDL_FINGERDOWN) {
        pointer.action = Action::Down;
    } else if (event.type == SDL_FINGERUP) {
        pointer.action = Action::Up;
        fingers_.erase(finger);
    }
    inject(pointer);
}

void EventPump::readSensor(const SDL_Event& event)
{
    const Vec3 reading = alongScreen(event.sensor.data);
    if (SDL_SensorGetType(SDL_SensorFromInstanceID(event.sensor.which)) == SDL_SENSOR_ACCEL) {
        // An accelerometer feels the hand that holds it up, not the pull itself.
        inject(TiltEvent{-reading / SDL_STANDARD_GRAVITY});
        return;
    }
    // The first reading has no earlier one to measure from and yields no turn. After that, the
    // rate is multiplied by the time passed: 2 radians per second over 20 ms gives 0.04. Unsigned
    // subtraction stays right when the millisecond counter wraps.
    const Uint32 milliseconds = lastTurnTime_ == 0 ? 0 : event.sensor.timestamp - lastTurnTime_;
    lastTurnTime_ = event.sensor.timestamp;
    inject(TurnEvent{reading * (static_cast<float>(milliseconds) / 1000)});
}

}  // namespace pellion::input
