#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <vector>

/// What a player could see and tap right now, for play-throughs and tests. `what` is an object's name or a whole
/// visible text. Points are pixels from the screen's bottom left corner, as input::inject takes them.
namespace pellion::ui {

/// Every text on the screen, without tags, from the bottom layer up.
std::vector<std::string> visibleTexts();

/// The names for which tapPoint or scrollToward has an answer.
std::vector<std::string> tappableNames();

/// Whether it is active on an enabled canvas, not faded out, and on the screen or in a scroll view that is.
bool isShown(const std::string& what);

/// A point where a tap reaches the control that `what` is, or is a part of (as a label is of its button).
/// Empty while that is hidden, unusable, covered or scrolled out of sight.
std::optional<Vec2> tapPoint(const std::string& what);

struct WheelTurn {
    Vec2 point;
    Vec2 notches;
};

/// For a usable control that lies outside its scroll view: where and how far to turn the wheel to bring it in.
std::optional<WheelTurn> scrollToward(const std::string& what);

}  // namespace pellion::ui
