#pragma once

#include "engine/tween/tween.h"

// The component is the target of each of these.
namespace pellion {

namespace ui {
class Graphic;
class Group;
class Image;
class ScrollView;
class Text;
}  // namespace ui

Tween& tweenColor(ui::Graphic& graphic, Color to, float duration);
Tween& tweenAlpha(ui::Graphic& graphic, float to, float duration);
Tween& tweenAlpha(ui::Group& group, float to, float duration);
Tween& tweenFill(ui::Image& image, float to, float duration);
/// To a place from 0 (the left end) to 1.
Tween& tweenScrollX(ui::ScrollView& view, float to, float duration);

/// What stands where the new text has not been typed yet: the rest of the old one, or random digits.
enum class Untyped { OldText, Numerals };

/// Types `to` over the present text, a character at a time; a tag is typed whole.
Tween& tweenText(ui::Text& label, std::string to, float duration, Untyped untyped = Untyped::OldText);

}  // namespace pellion
