#pragma once

#include "engine/input/events.h"
#include "engine/ui/controls/button.h"

#include <map>
#include <optional>

namespace pellion::ui {

/// Takes pointers, keys and the wheel to the controls that they are meant for.
class InputRouter {
public:
    void route(const std::vector<input::InputEvent>& events);

    /// Whether a key is down that holds no button.
    bool hasIdleKey() const;
    /// Presses the button with such keys, if it is one that catches them.
    void catchHeldKeys(Button& button);

    /// Takes every finger and key off the control, without a click.
    void letGo(Control& control);

    /// Where the mouse is, unless a finger was used last.
    std::optional<Vec2> hoverPoint() const { return hoverPoint_; }

private:
    /// What one pointer that is down has hold of.
    struct Grip {
        Vec2 origin{0};
        Vec2 position{0};
        Ref<Control> landedOn;  // empty once the pointer has moved far enough to be a drag
        Ref<Control> pressed;
        Ref<Control> dragged;
    };

    void handle(const input::PointerEvent& event);
    void handle(const input::KeyEvent& event);
    void handle(const input::WheelEvent& event);
    void handle(const input::ReleaseAllEvent& event);
    /// Typing and the sensors are not for widgets.
    void handle(const auto&) {}

    void pointerDown(Grip& grip, Vec2 position);
    void pointerMoved(Grip& grip, Vec2 position);
    void pointerUp(Grip& grip);
    void beginDrag(Grip& grip);
    void endDrag(Grip& grip);
    void pressWithKey(const std::string& key, const Button* only = nullptr);
    void release(Ref<Control>& holder);
    void letGoOfUnusable();

    // Listeners run while these are walked. All that they can do to them, through letGo, is empty a Ref.
    std::map<int, Grip> grips_;
    std::map<std::string, Ref<Control>> keysDown_;
    std::optional<Vec2> hoverPoint_;
};

}  // namespace pellion::ui
