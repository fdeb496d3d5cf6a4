#include "devtools/gui_grid.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

constexpr int sortOrder = 1000;

/// Takes its object away in the frame after the one that made it.
class SingleFrame final : public Behaviour {
    void onLateUpdate() override
    {
        if (Time::frame() > madeIn_)
            object().destroy();
    }

    std::uint64_t madeIn_ = Time::frame();
};

SceneObject& gridCanvas()
{
    static Ref<SceneObject> canvas;
    if (!canvas) {
        canvas = createObject("GUIGrid");
        canvas->add<ui::Canvas>().sortOrder = sortOrder;
    }
    return *canvas;
}

}  // namespace

void GUIGrid::Box(int column, int row, int width, int height, std::string label)
{
    SceneObject& box = gridCanvas().addChild("box");
    const Vec2 cells(Columns, Rows);
    auto& rect = box.add<ui::Rect>();
    rect.size = Vec2(0);
    rect.anchorMin = Vec2(column, Rows - row - height) / cells;
    rect.anchorMax = Vec2(column + width, Rows - row) / cells;

    auto& face = box.add<ui::Image>();
    face.color = colors::black.withAlpha(0.6f);
    face.blocksPointer = false;
    auto& words = box.add<ui::Text>();
    words.text = std::move(label);
    words.shrinkToFit = true;
    box.add<SingleFrame>();
}

}  // namespace pellion
