/*
 * Flattens the running canvases into one list of widgets, each with its inherited transform, clip,
 * opacity, control and order. The constructor sorts the root canvases, visit() walks each tree
 * depth first, and a last stable sort by order puts parents below their children and earlier
 * siblings below later ones. Pointer queries read that list backwards, from the top.
 */
#include "engine/ui/survey.h"

#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/placement.h"

#include <algorithm>
#include <limits>

namespace pellion::ui {

namespace {

constexpr float faintest = 0.004f;  // an opacity that no screen can show
// The lowest int puts floating canvases beneath those on the screen.
constexpr int floatingOrder = std::numeric_limits<int>::min();

}  // namespace

bool Widget::blocks(Vec2 pixel) const
{
    if (!inReach || !clip.contains(pixel))
        return false;

    const Vec2 point = toScreen.undo(pixel);
    // Children inherit the control, but only the control's own widget asks covers(), which may
    // accept points outside the box.
    if (control && &control->object() == object && control->covers(box, point))
        return true;
    if (!box.contains(point))
        return false;
    return std::ranges::any_of(object->getAll<Image>(),
                               [](const Ref<Image>& image) { return image->isRunning() && image->blocksPointer; });
}

Survey::Survey(Purpose purpose) : purpose_(purpose), screen_{Vec2(0), Vec2(screenSize())}
{
    std::vector<Widget> roots;
    for (const auto& canvas : interfaceSystem().canvases.running()) {
        if (!isRoot(*canvas))
            continue;
        const Placement placement = placeOnScreen(canvas->object());
        roots.push_back({.object = &canvas->object(),
                         .box = placement.box,
                         .toScreen = placement.toOuter,
                         .inReach = !canvas->floating,
                         .sortOrder = canvas->floating ? floatingOrder : canvas->sortOrder});
    }
    // Of two floating canvases the nearer is the larger. Those on the screen all have one scale, and keep their order.
    std::ranges::stable_sort(roots, {}, [](const Widget& root) { return root.toScreen.determinant(); });
    for (const Widget& root : roots)
        visit(root);
    std::ranges::stable_sort(widgets_, {}, &Widget::sortOrder);
}

// The widget is a copy, so what is changed here reaches its descendants but not its siblings.
void Survey::visit(Widget widget)
{
    const SceneObject& object = *widget.object;
    if (const auto canvas = object.get<Canvas>()) {
        if (!canvas->isEnabled())
            return;
        // A nested canvas can rise but not sink: within order 5, an order of 3 stays 5 and 8
        // becomes 8. Its clip and control start afresh.
        if (widget.sortOrder != floatingOrder)
            widget.sortOrder = std::max(widget.sortOrder, canvas->sortOrder);
        widget.clip = screen_;
        widget.control = nullptr;
    }
    if (const auto group = object.get<Group>(); group && group->isEnabled()) {
        widget.opacity *= clamp01(group->opacity);
        // Once out of reach, a branch stays so; a group further down cannot bring it back.
        widget.inReach = widget.inReach && group->blocksPointer;
    }
    // Drops the whole branch. Widgets in the list thus have a transform that blocks() can undo.
    if (widget.opacity < faintest || std::abs(widget.toScreen.determinant()) < 1e-8f)
        return;

    if (const auto control = object.get<Control>(); control && control->isRunning()) {
        widget.control = control.get();
        // Must come before the slots and children are worked out below, so that they see the
        // arranged parts.
        control->arrangeParts();
        if (purpose_ == Purpose::Drawing)
            widget.toScreen = widget.toScreen * Affine::scaleAbout(widget.box.centre(), control->currentScale());
    }
    if (const auto clip = object.get<Clip>(); clip && clip->isEnabled())
        widget.clip = widget.visibleBox();
    widgets_.push_back(widget);

    const std::vector<Layout::Slot> slots = slotsIn(object, widget.box);
    for (const auto& child : object.children()) {
        if (!child->isActiveInHierarchy())
            continue;
        const Placement placement = placeInParent(*child, widget.box, slots);
        Widget inner = widget;
        inner.object = child.get();
        inner.box = placement.box;
        inner.toScreen = widget.toScreen * placement.toOuter;
        visit(inner);
    }
}

const Widget* Survey::widgetAt(Vec2 pixel) const
{
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        const Widget& widget = *it;
        if (widget.blocks(pixel))
            return &widget;
    }
    return nullptr;
}

Control* Survey::controlAt(Vec2 pixel) const
{
    const Widget* widget = widgetAt(pixel);
    return widget ? widget->control : nullptr;
}

std::optional<Vec2> Survey::pressPoint(const Widget& widget) const
{
    const Box visible = widget.visibleBox();
    if (!widget.control || !widget.control->answers() || visible.empty())
        return std::nullopt;

    // Tries the centre first, then a grid of 25 points in all. A hit on a child counts when it
    // leads to the same control.
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
    for (const float y : shares) {
        for (const float x : shares) {
            if (controlAt(visible.at({x, y})) == widget.control)
                return visible.at({x, y});
        }
    }
    return std::nullopt;
}

}  // namespace pellion::ui
