#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace pellion::ui {

class DrawList;
struct Brush;

/// Something drawn in its object's rectangle: an Image or a Text. Several on one object are drawn in the order added.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    float slant = 0;  // leans right by this many units for each unit of height; 0.2 reads as italic

    virtual void paint(DrawList& list, const Brush& brush, const Box& box) const = 0;
};

/// A copy of a graphic's outline, drawn under it.
struct Shadow {
    Color color{0, 0, 0, 0};  // none while transparent
    Vec2 offset{0, -2};
    float softness = 0;  // units over which its edge fades; with no offset it is a glow
};

/// A line round a text's letters, or just inside a shape's edge.
struct Outline {
    Color color{0, 0, 0, 0};
    float width = 0;  // units
};

}  // namespace pellion::ui
