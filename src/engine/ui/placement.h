#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

#include <span>

// The geometry that the toolkit's parts share. Nothing is cached: whoever asks gets the state of that moment, and a
// frame in which nobody asks costs nothing.
namespace pellion::ui {

struct Placement {
    Box box;         // from the pivot, in the widget's own units
    Affine toOuter;  // to its parent's units or to the screen, as the function says
};

/// The offered size, but for the axes on which the rectangle fits its content.
Vec2 fittedSize(const Rect& rect, Vec2 offered);

/// What the object's Layout, if it has one, does with its children.
std::vector<Layout::Slot> slotsIn(const SceneObject& object, const Box& box);

Placement placeInParent(const SceneObject& object, const Box& parentBox, std::span<const Layout::Slot> slots);
Placement placeInParent(const SceneObject& object);
Placement placeOnScreen(const SceneObject& object);

/// Whether no other canvas is above it.
bool isRoot(const Canvas& canvas);

}  // namespace pellion::ui
