#include "menus/garage/garage_rotation_script.h"

#include "engine/input/input.h"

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
        x -= input::pointerDelta().x * xSpeed * Time::delta();
        y -= input::pointerDelta().y * ySpeed * Time::delta();
    } else {
        x += rotationSpeed * Time::delta();
    }
    object().setEuler({0, x, 0});
}

}  // namespace pellion
