#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace pellion::ui {

class ScrollBar;

/// A window onto a larger child, moved by dragging, flicking and the wheel. It clips to its rectangle.
/// Code may also move the content's local position; it is kept within bounds at the end of each frame.
class ScrollView final : public Control {
public:
    Ref<SceneObject> content;  // a child, usually pinned to the left or top, with a Layout that it fits
    bool horizontal = true;
    bool vertical = false;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    float wheelStep = 90;  // units per notch
    float friction = 4;    // per second: how fast a flick dies away

    /// Raised when the player touches it or turns the wheel over it.
    Event<> onTouched;

    ScrollView();

    /// How far it is scrolled: 0 at the left or top, 1 at the right or bottom.
    Vec2 position() const;
    void setHorizontalPosition(float share);

    /// Coasts, keeps the content within bounds and follows the bars. The interface calls it each frame.
    void advance(float seconds);

private:
    void onEnable() override;
    void touched() override;
    bool takesDrag(Vec2 direction) const override;
    void dragBegan(const Touch& touch) override;
    void dragged(const Touch& touch) override;
    void dragEnded(const Touch& touch) override;
    bool wheeled(Vec2 notches) override;

    /// The local positions that the content may take.
    Box travel() const;
    Vec2 offset() const;
    void moveTo(Vec2 offset);
    void setPosition(int axis, float share);
    void follow(ScrollBar& bar, int axis);

    Vec2 velocity_{0};  // units per second
    Vec2 draggedThisFrame_{0};
    Vec2 barValues_{0};  // as last seen, to tell when somebody else has moved a bar
    bool dragging_ = false;
};

}  // namespace pellion::ui
