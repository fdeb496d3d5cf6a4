/*
 * Draws one frame of the interface: a survey lists the widgets, their graphics add to a DrawList
 * in that order, and the finished list is painted in one go.
 */
#include "engine/ui/interface.h"

#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/survey.h"

namespace pellion::ui {

void draw()
{
    const Survey survey(Survey::Purpose::Drawing);
    const std::optional<Vec2> mouse = interfaceSystem().router.hoverPoint();
    const Control* hovered = mouse ? survey.controlAt(*mouse) : nullptr;

    DrawList list;
    for (const Widget& widget : survey.widgets()) {
        // Whatever belongs to a control takes its tint, so a button's label changes with it when
        // the mouse is over either.
        const Color tint = widget.control ? widget.control->currentTint(widget.control == hovered) : colors::white;
        const Brush brush = Brush{widget.toScreen, widget.clip, tint}.faded(widget.opacity);
        for (const auto& component : widget.object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->isRunning() && graphic->color.a > 0)
                graphic->paint(list, brush, widget.box);
        }
    }
    paint(list, screenSize());
}

}  // namespace pellion::ui
