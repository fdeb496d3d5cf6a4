#pragma once

#include "engine/ui/controls/control.h"

#include <optional>
#include <vector>

namespace pellion::ui {

/// An object of the interface with all that it inherits worked out.
struct Widget {
    SceneObject* object = nullptr;
    Box box;  // from its pivot
    Affine toScreen;
    Box clip;  // pixels
    float opacity = 1;
    Control* control = nullptr;  // its own, or the nearest above it on its canvas
    bool inReach = true;         // of the pointer
    int sortOrder = 0;

    /// The part of the screen that it takes up.
    Box visibleBox() const { return toScreen.bounds(box).overlap(clip); }
    bool blocks(Vec2 pixel) const;
};

/// Every widget that is shown at this moment, from the bottom layer up. Use it at once: it holds plain pointers.
class Survey {
public:
    /// A pressed control is drawn smaller, but must not shrink from under the finger.
    enum class Purpose { Pointing, Drawing };

    explicit Survey(Purpose purpose = Purpose::Pointing);

    const std::vector<Widget>& widgets() const { return widgets_; }

    /// The topmost widget that takes a press at the pixel.
    const Widget* widgetAt(Vec2 pixel) const;
    Control* controlAt(Vec2 pixel) const;
    /// A pixel of the widget at which a press reaches its control, if that is usable and not covered.
    std::optional<Vec2> pressPoint(const Widget& widget) const;

private:
    void visit(Widget widget);

    Purpose purpose_;
    Box screen_;
    std::vector<Widget> widgets_;
};

}  // namespace pellion::ui
