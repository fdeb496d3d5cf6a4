#pragma once

#include "content/theme/builder.h"

// Ways to bring a screen to life. They run on real time.
namespace pellion::ui {

/// Glides to its place from `distance` away each time that it is shown, arriving `lag` seconds later than its
/// neighbours. Place it first, and keep a button on the screen all the way: off it, it misses its key.
Builder slideIn(Builder widget, Vec2 distance, float lag = 0);

/// Swells and shrinks a little for as long as it is shown, to draw the eye. It scales about its pivot.
Builder breathe(Builder widget, float scale = 1.04f);

/// Darkens its parent toward the top or the bottom edge, so that words there read over a picture.
Builder addEdgeShade(Builder parent, Vec2 edge, float height);

/// Calls `action` each time that the widget is shown.
Builder whenShown(Builder widget, std::function<void()> action);

}  // namespace pellion::ui
