/*
 * Turns a pointer's place along the track into a value, and the value into anchors for the fill
 * and the handle. A press is treated as a drag, so the value jumps to the finger at once.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/placement.h"

namespace pellion::ui {

Slider::Slider()
{
    look.pressed = look.hovered;
    look.pressedScale = 1;
    reach = 12;
}

float Slider::value() const
{
    // Clamped on reading too, because the limits are public and may change after the value was
    // stored.
    return clamp(value_, minValue, maxValue);
}

void Slider::setValue(float newValue)
{
    const float before = value();
    value_ = clamp(newValue, minValue, maxValue);
    if (value_ != before)
        onValueChanged.raise(value_);
}

float Slider::fraction() const
{
    return inverseLerp(minValue, maxValue, value());
}

void Slider::arrangeParts()
{
    if (fill) {
        fill->get<Rect>()->anchorMin.x = 0;
        fill->get<Rect>()->anchorMax.x = fraction();
    }
    if (handle) {
        handle->get<Rect>()->anchorMin.x = fraction();
        handle->get<Rect>()->anchorMax.x = fraction();
    }
}

void Slider::pressed(const Touch& touch)
{
    dragged(touch);
}

bool Slider::takesDrag(Vec2) const
{
    return true;
}

void Slider::dragged(const Touch& touch)
{
    // The handle may run in a track that is shorter than the slider.
    const SceneObject& track = handle ? *handle->parent() : object();
    const Box box = placeOnScreen(track).box;
    // On a track from 0 to 200 with values from 1 to 3, a touch at 50 gives 0.25 of the range,
    // which is 1.5.
    setValue(lerp(minValue, maxValue, inverseLerp(box.min.x, box.max.x, toLocalPoint(track, touch.position).x)));
}

}  // namespace pellion::ui
