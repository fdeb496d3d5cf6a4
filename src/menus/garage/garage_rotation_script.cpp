#include "menus/garage/garage_rotation_script.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace pellion {

void GarageRotationScript::HandleDragEvent()
{
    eventTrigger->onDrag.add(*this, [this](const ui::Touch& touch) { OnPointerDrag(touch); });
    eventTrigger->onDragEnd.add(*this, [this](const ui::Touch& touch) { OnEndDrag(touch); });
}

void GarageRotationScript::onUpdate()
{
    if (input::pointerPressed())
        screenTapped = true;

    if (screenTapped && isDrag) {
        // In the interface's units, so that a swipe turns the bike as far on a small screen as on a sharp one.
        const Vec2 dragged = input::pointerDelta() / ui::scaleFactor();
        x -= dragged.x * xSpeed * Time::delta();
        y -= dragged.y * ySpeed * Time::delta();
    } else {
        x += rotationSpeed * Time::delta();
    }
    object().setEuler({0, x, 0});
}

}  // namespace pellion
