#pragma once

#include "engine/base/color.h"

namespace pellion::ui {
class Font;
}

namespace pellion::palette {

// Surfaces, from the back to the front.
inline constexpr Color ink = Color::hex(0x0b1226);           // also outlines, and words on amber
inline constexpr Color dim = Color::hex(0x060a18, 0.8f);     // behind a dialog
inline constexpr Color glass = Color::hex(0x0b1226, 0.66f);  // plates over the 3D view
inline constexpr Color panel = Color::hex(0x17234a);
inline constexpr Color raised = Color::hex(0x273a70);
inline constexpr Color edge = Color::hex(0x41589c);

inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color muted = Color::hex(0xa9b9e0);  // captions
inline constexpr Color grey = Color::hex(0x66719a);   // locked or spent

inline constexpr Color amber = Color::hex(0xffa412);   // the way forward
inline constexpr Color gold = Color::hex(0xffd53c);    // coins, records, the chosen one
inline constexpr Color orange = Color::hex(0xff5f17);  // titles
inline constexpr Color blue = Color::hex(0x1f5ee0);    // every other button
inline constexpr Color cyan = Color::hex(0x22d3f5);    // XP, nitro, progress
inline constexpr Color green = Color::hex(0x25c95a);   // done, owned, perfect
inline constexpr Color red = Color::hex(0xf02c48);     // danger, lives, failure
inline constexpr Color violet = Color::hex(0x8a35f0);  // videos and gifts

}  // namespace pellion::palette

namespace pellion::theme {

/// How far plates, buttons and headings lean: units to the right for each unit of height.
inline constexpr float slant = 0.2f;
/// The gap between the screen's edge and whatever keeps to it.
inline constexpr float margin = 24;

/// The needle angles, in degrees, between which "ui/dials/tachometer" is green; past the second it is red.
inline constexpr float perfectBandStart = -68;
inline constexpr float perfectBandEnd = -106;

/// Tall capitals, for titles and buttons.
const ui::Font* displayFont();
/// For sentences and numbers.
const ui::Font* textFont();
/// Seven-segment digits, for instruments.
const ui::Font* digitalFont();

}  // namespace pellion::theme
