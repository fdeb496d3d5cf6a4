/*
 * Passes a control's pointer hooks on to the button's events, and can also click the button
 * without a finger.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/interface_system.h"
#include "engine/ui/survey.h"

namespace pellion::ui {

void Button::onCreate()
{
    interfaceSystem().buttons.add(*this);
}

void Button::clicked(const Touch&)
{
    onClick.raise();
}

bool Button::clickIfReachable()
{
    const Survey survey;
    for (const Widget& widget : survey.widgets()) {
        // Only a widget on the button's own object counts, not one elsewhere that names it as its
        // control.
        if (widget.control != this || widget.object != &object())
            continue;
        if (const auto point = survey.pressPoint(widget)) {
            // Raises no onPress or onRelease, and returns at once so that one call clicks at most
            // once.
            clicked({*point});
            return true;
        }
    }
    return false;
}

void Button::pressed(const Touch&)
{
    onPress.raise();
}

void Button::released()
{
    onRelease.raise();
}

bool Button::takesDrag(Vec2) const
{
    return draggable;
}

void Button::dragged(const Touch& touch)
{
    onDrag.raise(touch);
}

void Button::dragEnded(const Touch& touch)
{
    onDragEnd.raise(touch);
}

}  // namespace pellion::ui
