/*
 * Computes a widget's box and transform afresh from anchors, layout slots and the object's local
 * transform. placeOnScreen climbs through placeParent to the root canvas, or to the whole screen
 * when there is none, and multiplies the transforms on the way back. A caller that walks downwards
 * can instead fetch slotsIn once per parent and pass the slots to placeInParent for each child.
 */
#include "engine/ui/placement.h"

#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/text.h"

namespace pellion::ui {

namespace {

Placement wholeScreen()
{
    // The origin is the middle of the canvas. With 800x600 units, a factor of 2 and 1600x1200
    // pixels, the corner (400, 300) lands on (1600, 1200).
    const Vec2 half = canvasSize() / 2.0f;
    return {{-half, half}, {{scaleFactor(), 0}, {0, scaleFactor()}, Vec2(screenSize()) / 2.0f}};
}

/// Squashed to nothing while the camera does not face it.
Placement placeFloating(const Canvas& canvas)
{
    const auto rect = canvas.object().get<Rect>();
    const Vec2 size = rect ? rect->size : Vec2(0);
    const Vec2 pivot = rect ? rect->pivot : anchor::centre;
    // Both axes start at zero, so the determinant is 0 until a running camera sees the canvas
    // beyond its near plane.
    Placement placement{{-size * pivot, size * (1.0f - pivot)}, {Vec2(0), Vec2(0)}};

    const Ref<Camera> camera = canvas.worldCamera ? canvas.worldCamera : Camera::main();
    if (!camera || !camera->isRunning())
        return placement;
    const Vec3 position = canvas.object().position();
    const Vec3 pixel = camera->worldToScreen(position);
    if (pixel.z > camera->nearPlane) {
        // Projects a second point one metre up, along the camera's own up. If that lies 200 pixels
        // higher and unitsPerMetre is 100, a unit takes 2 pixels.
        const float pixelsPerMetre = camera->worldToScreen(position + camera->object().up()).y - pixel.y;
        const float scale = pixelsPerMetre / canvas.unitsPerMetre;
        placement.toOuter = {{scale, 0}, {0, scale}, Vec2(pixel)};
    }
    return placement;
}

Placement placeParent(const SceneObject& object)
{
    const auto parent = object.parent();
    return parent ? placeOnScreen(*parent) : wholeScreen();
}

Placement placeAmongSiblings(const SceneObject& object, const Box& parentBox)
{
    // Arranges all of the parent's children to find the slot of one.
    const auto parent = object.parent();
    return placeInParent(object, parentBox, parent ? slotsIn(*parent, parentBox) : std::vector<Layout::Slot>());
}

}  // namespace

Vec2 fittedSize(const Rect& rect, Vec2 offered)
{
    if (!rect.fitWidth && !rect.fitHeight)
        return offered;

    // A Layout is asked before a Text, and with neither the offer stands. An offer of 300x50 with
    // content of 280x90 and only fitHeight set gives 300x90.
    Vec2 content = offered;
    if (const auto layout = rect.object().get<Layout>())
        content = layout->contentSize(offered);
    else if (const auto text = rect.object().get<Text>())
        content = text->contentSize(offered);
    return {rect.fitWidth ? content.x : offered.x, rect.fitHeight ? content.y : offered.y};
}

std::vector<Layout::Slot> slotsIn(const SceneObject& object, const Box& box)
{
    const auto layout = object.get<Layout>();
    return layout && layout->isEnabled() ? layout->arrange(box.size()) : std::vector<Layout::Slot>();
}

Placement placeInParent(const SceneObject& object, const Box& parentBox, std::span<const Layout::Slot> slots)
{
    Box room = parentBox;
    Vec2 size = room.size();
    Vec2 pivot = anchor::centre;
    if (const auto rect = object.get<Rect>()) {
        pivot = rect->pivot;
        if (const auto slot = std::ranges::find(slots, &object, &Layout::Slot::child); slot != slots.end()) {
            // Slots are measured from the parent's corner, but parentBox from its pivot.
            room = slot->box.moved(parentBox.min);
            size = room.size();
        } else {
            room = {parentBox.at(rect->anchorMin), parentBox.at(rect->anchorMax)};
            // Anchors 0 and 1 in a parent 400 wide, with a size of -20, give a width of 380.
            size = fittedSize(*rect, room.size() + rect->size);
        }
    }

    const Quat rotation = object.localRotation();
    const Vec3 scale = object.localScale();
    // One pivot fraction picks the point in the room and the origin of the own box, so the two
    // points coincide before the local position is added.
    return {{-size * pivot, size * (1.0f - pivot)},
            {Vec2(rotation * worldRight) * scale.x, Vec2(rotation * worldUp) * scale.y,
             room.at(pivot) + Vec2(object.localPosition())}};
}

Placement placeInParent(const SceneObject& object)
{
    return placeAmongSiblings(object, placeParent(object).box);
}

Placement placeOnScreen(const SceneObject& object)
{
    // Only a root canvas ends the climb here; a nested one is placed like any other widget.
    if (const auto canvas = object.get<Canvas>(); canvas && isRoot(*canvas))
        return canvas->floating ? placeFloating(*canvas) : wholeScreen();

    const Placement parent = placeParent(object);
    const Placement own = placeAmongSiblings(object, parent.box);
    return {own.box, parent.toOuter * own.toOuter};
}

bool isRoot(const Canvas& canvas)
{
    // The search starts at the parent, so the canvas itself is not among those asked.
    const auto parent = canvas.object().parent();
    return !parent || !parent->getInParents<Canvas>();
}

}  // namespace pellion::ui
