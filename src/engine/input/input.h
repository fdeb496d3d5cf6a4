#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <vector>

/// What the player is doing in this frame. Keys go by their SDL names in any case ("Space", "Left", "Left Shift", "W").
/// Positions are pixels from the screen's bottom left corner.
namespace pellion::input {

/// A key that goes down and up within one frame is pressed and held in that frame.
bool keyHeld(std::string_view key);
bool keyPressed(std::string_view key);

inline constexpr std::string_view backKey = "Escape";
bool backPressed();

/// Pointer 0 is the mouse with its left button; fingers have the other numbers.
inline constexpr int mouse = 0;

struct Pointer {
    int id = mouse;
    Vec2 position{0};
    Vec2 delta{0};  // in this frame
    bool pressed = false;
    bool released = false;
};

/// The pointers that are down, or were lifted in this frame, oldest first.
const std::vector<Pointer>& pointers();
bool pointerPressed();
/// Of whichever pointer acted last, be it only the mouse hovering.
Vec2 pointerPosition();
Vec2 pointerDelta();
/// The characters typed in this frame, as UTF-8.
const std::string& typedText();

/// Virtual axes are fed by on-screen controls, and outlive scenes. One never set reads as 0.
void setAxis(std::string_view name, float value);
float axis(std::string_view name);

/// Where gravity pulls, in g, along the screen's axes: x is positive while its right edge is held lower.
Vec3 tilt();
/// How the device has turned since the gyroscope's first reading.
Quat attitude();

}  // namespace pellion::input
