/*
 * Sets a widget's anchors, pivot, size and local position together, and answers where it lies by
 * asking the placement functions anew each time.
 */
#include "engine/ui/rect.h"

#include "engine/ui/placement.h"

namespace pellion::ui {

void Rect::place(Vec2 anchorPoint, Vec2 offset, Vec2 newSize)
{
    anchorMin = anchorPoint;
    anchorMax = anchorPoint;
    pivot = anchorPoint;
    size = newSize;
    object().setLocalPosition({offset, 0});
}

void Rect::stretch(const Insets& margins)
{
    anchorMin = anchor::bottomLeft;
    anchorMax = anchor::topRight;
    pivot = anchor::centre;
    // Margins of 10 left and 30 right in a parent 400 wide give size -40, so a width of 360, with
    // the centre moved by -10.
    size = -margins.total();
    object().setLocalPosition({(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2, 0});
}

Rect& rectOf(SceneObject& object)
{
    if (const auto existing = object.get<Rect>())
        return *existing;

    // stretch() overwrites the local position, so it is saved and put back.
    const Vec3 offset = object.localPosition();
    auto& rect = object.add<Rect>();
    rect.stretch();
    object.setLocalPosition(offset);
    return rect;
}

Vec2 sizeOf(const SceneObject& object)
{
    return placeOnScreen(object).box.size();
}

Vec2 placedPosition(const SceneObject& object)
{
    return placeInParent(object).toOuter.origin;
}

Box screenBox(const SceneObject& object)
{
    const Placement placement = placeOnScreen(object);
    return placement.toOuter.bounds(placement.box);
}

void moveToScreenPoint(SceneObject& object, Vec2 pixel)
{
    // Both points are in the parent's units, so the anchor's share cancels out. The object must
    // have a parent.
    const Vec2 shift = toLocalPoint(*object.parent(), pixel) - placedPosition(object);
    object.setLocalPosition(object.localPosition() + Vec3(shift, 0));
}

Vec2 toLocalPoint(const SceneObject& object, Vec2 pixel)
{
    const Affine toScreen = placeOnScreen(object).toOuter;
    // A transform squashed to nothing has no inverse.
    return toScreen.determinant() == 0 ? Vec2(0) : toScreen.undo(pixel);
}

}  // namespace pellion::ui
