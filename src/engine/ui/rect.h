#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace pellion::ui {

/// A widget's rectangle, in canvas units with +y up. The object's local position is the offset of the pivot from its
/// anchor (or from its slot in the parent's Layout), and its local scale and z rotation apply about the pivot.
/// An object without a Rect fills its parent.
class Rect final : public Component {
public:
    Vec2 anchorMin = anchor::centre;  // fractions of the parent's rectangle
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;  // fraction of this rectangle
    Vec2 size{100, 100};          // added to the span between the anchors

    bool fitWidth = false;  // take the width of this object's Layout or Text instead
    bool fitHeight = false;

    float flexible = 0;          // in a row or column: its share of the spare length, on top of its size
    bool ignoresLayout = false;  // placed by its anchors though the parent has a Layout

    /// Pins the given point of this rectangle to the same point of the parent's.
    void place(Vec2 anchorPoint, Vec2 offset, Vec2 newSize);
    /// Fills the parent, less the margins.
    void stretch(const Insets& margins = {});
};

/// The object's Rect; one that fills the parent is added when it has none.
Rect& rectOf(SceneObject& object);

/// The size that a widget has right now, after anchors and layouts, in its own units.
Vec2 sizeOf(const SceneObject& object);
/// Where its pivot lies right now, from its parent's pivot: its local position plus its anchor or slot.
Vec2 placedPosition(const SceneObject& object);
/// The upright box round it, in pixels from the screen's bottom left corner.
Box screenBox(const SceneObject& object);
/// Sets its local position so that its pivot lies at a pixel of the screen.
void moveToScreenPoint(SceneObject& object, Vec2 pixel);
/// A pixel of the screen in the widget's own units, from its pivot.
Vec2 toLocalPoint(const SceneObject& object, Vec2 pixel);

}  // namespace pellion::ui
