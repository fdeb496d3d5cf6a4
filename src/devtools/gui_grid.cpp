/*
 * Gives controls that are asked for by a call in every frame a lasting widget behind them. Each
 * control goes through showCell, which finds or builds a child of one shared canvas, refreshes its
 * place, text and frame stamp, and hands it back so that the caller can read a click, a hold or an
 * edit. A Cell without a fresh stamp destroys its object in the late update, so a control has to
 * be asked for before that update in every frame.
 */
#include "devtools/gui_grid.h"

#include "engine/render/window.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

namespace pellion {
namespace {

constexpr int sortOrder = 1000;

enum class Kind { Box, Button, TextField };

/// A widget of the grid. It goes after the first frame in which nobody has asked for it.
class Cell final : public Behaviour {
public:
    std::uint64_t lastAskedFor = 0;  // a frame
    // Set by the click handler and cleared by the GUIGrid::Button call that reports it, so a click
    // is answered once.
    bool wasClicked = false;

private:
    void onLateUpdate() override
    {
        // Stamped in frame 10, it stays through the late update of frame 10; not asked for in
        // frame 11, it goes then, as 11 > 10.
        if (Time::frame() > lastAskedFor)
            object().destroy();
    }
};

SceneObject& gridCanvas()
{
    // Kept between calls, and made anew whenever the reference tests empty.
    static Ref<SceneObject> canvas;
    if (!canvas) {
        canvas = createObject("GUIGrid");
        canvas->add<ui::Canvas>().sortOrder = sortOrder;
    }
    return *canvas;
}

void buildCell(SceneObject& widget, Kind kind)
{
    auto& cell = widget.add<Cell>();
    widget.add<ui::Rect>();
    auto& face = widget.add<ui::Image>();
    face.color = kind == Kind::Button ? Color::hex(0x3a4460, 0.9f) : colors::black.withAlpha(0.6f);
    // A box is only a backdrop, so it lets the pointer through to what lies beneath.
    face.blocksPointer = kind != Kind::Box;
    widget.add<ui::Text>().shrinkToFit = true;

    if (kind != Kind::Box)
        face.border = {colors::white.withAlpha(0.5f), 1};
    // The handler only notes the click, since the code that wants to know asks at a moment of its
    // own.
    if (kind == Kind::Button)
        widget.add<ui::Button>().onClick.add(cell, [&cell] { cell.wasClicked = true; });
    if (kind == Kind::TextField)
        widget.add<ui::TextField>();
}

/// A press outlasts a frame, so the widget of the frame before is used again.
SceneObject& showCell(Kind kind, glm::ivec2 corner, glm::ivec2 span, std::string label)
{
    // The name is the key: a button at column 2, row 3 is "cell.2.3.1". A box and a button can
    // share a corner, but two controls of one kind at the same corner are the same widget,
    // whatever their spans.
    const std::string name = fmt::format("cell.{}.{}.{}", corner.x, corner.y, static_cast<int>(kind));
    Ref<SceneObject> widget = gridCanvas().findChild(name);
    if (!widget) {
        widget = gridCanvas().addChild(name);
        buildCell(*widget, kind);
    }

    // Turns pixels into canvas units: a cell 100 pixels wide is 50 units at a scale factor of 2.
    const Vec2 cellSize = Vec2(GUIGrid::cellWidth(), GUIGrid::cellHeight()) / ui::scaleFactor();
    // Rows count downwards while y grows upwards, hence the minus: row 3 starts three cell heights
    // below the top.
    widget->get<ui::Rect>()->place(ui::anchor::topLeft, Vec2(corner.x, -corner.y) * cellSize, Vec2(span) * cellSize);
    widget->get<ui::Text>()->text = std::move(label);
    widget->get<Cell>()->lastAskedFor = Time::frame();
    return *widget;
}

}  // namespace

int GUIGrid::cellWidth()
{
    // Whole division drops the rest: 1920 / 14 gives 137, so the columns cover 1918 pixels and 2
    // stay free at the right.
    return screenSize().x / Columns;
}

int GUIGrid::cellHeight()
{
    return screenSize().y / Rows;
}

bool GUIGrid::Button(int column, int row, int width, int height, std::string label)
{
    const SceneObject& button = showCell(Kind::Button, {column, row}, {width, height}, std::move(label));
    return std::exchange(button.get<Cell>()->wasClicked, false);
}

bool GUIGrid::RepeatButton(int column, int row, std::string label)
{
    return showCell(Kind::Button, {column, row}, {1, 1}, std::move(label)).get<ui::Button>()->held();
}

void GUIGrid::Box(int column, int row, int width, int height, std::string label)
{
    showCell(Kind::Box, {column, row}, {width, height}, std::move(label));
}

std::string GUIGrid::TextField(int column, int row, std::string label)
{
    const SceneObject& widget = showCell(Kind::TextField, {column, row}, {1, 1}, {});
    ui::TextField& field = *widget.get<ui::TextField>();
    label = field.edit(std::move(label));
    // The bar marks the focus on screen only; the label that is returned goes without it, or it
    // would be fed back as text in the next frame.
    widget.get<ui::Text>()->text = field.hasFocus() ? label + "|" : label;
    return label;
}

}  // namespace pellion
