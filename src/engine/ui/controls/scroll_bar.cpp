/*
 * Maps a place along the bar to a value from 0 to 1 and sets the handle's anchors from that value.
 * A press fixes the grip, and each drag after it subtracts the grip again, so the handle keeps its
 * place under the finger.
 */
#include "engine/ui/controls/scroll_bar.h"

#include "engine/ui/placement.h"

namespace pellion::ui {

ScrollBar::ScrollBar()
{
    look.pressed = look.hovered;
    look.pressedScale = 1;
    reach = 10;
}

void ScrollBar::setValue(float value)
{
    if (clamp01(value) == value_)
        return;
    value_ = clamp01(value);
    onValueChanged.raise(value_);
}

void ScrollBar::arrangeParts()
{
    if (!handle)
        return;
    Rect& rect = *handle->get<Rect>();
    const float start = value_ * (1 - handleShare);
    // The y axis points up, so a vertical bar counts down from 1 to have its 0 at the top.
    if (vertical) {
        rect.anchorMin.y = 1 - start - handleShare;
        rect.anchorMax.y = 1 - start;
    } else {
        rect.anchorMin.x = start;
        rect.anchorMax.x = start + handleShare;
    }
}

void ScrollBar::pressed(const Touch& touch)
{
    // With a share of 0.2 and a value of 0.5 the handle starts at 0.4. A press at 0.45 grips it at
    // 0.05 and moves nothing; one at 0.9 misses it, so its middle jumps there and the value
    // becomes (0.9 - 0.1) / 0.8 = 1.
    grip_ = shareAt(touch.position) - value_ * (1 - handleShare);
    if (grip_ < 0 || grip_ > handleShare) {
        grip_ = handleShare / 2;
        dragged(touch);
    }
}

bool ScrollBar::takesDrag(Vec2) const
{
    return true;
}

void ScrollBar::dragged(const Touch& touch)
{
    // A handle as long as the bar has no room to move, and the division would be by zero.
    if (handleShare < 1)
        setValue((shareAt(touch.position) - grip_) / (1 - handleShare));
}

float ScrollBar::shareAt(Vec2 pixel) const
{
    const Box box = placeOnScreen(object()).box;
    const Vec2 point = toLocalPoint(object(), pixel);
    return vertical ? inverseLerp(box.max.y, box.min.y, point.y) : inverseLerp(box.min.x, box.max.x, point.x);
}

}  // namespace pellion::ui
