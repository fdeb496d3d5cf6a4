#pragma once

#include "engine/base/math.h"
#include "playtest/playtest.h"

namespace pellion {

/// Waits up to 30 s for the widget to be shown, usable and uncovered, scrolling it into sight, and taps it.
void tapWidget(Playtest& playtest, const std::string& widget);

/// The same, but the finger stays down. Each held widget has a finger of its own.
void holdWidget(Playtest& playtest, const std::string& widget);
void releaseWidget(Playtest& playtest, const std::string& widget);
/// Moves the finger that holds the widget to a pixel over some frames, and keeps it down there.
void slideHeld(Playtest& playtest, const std::string& widget, Vec2 to, int frames);

/// Puts a finger down at one pixel, moves it to another over some frames, and lifts it.
void swipe(Playtest& playtest, Vec2 from, Vec2 to, int frames);

}  // namespace pellion
