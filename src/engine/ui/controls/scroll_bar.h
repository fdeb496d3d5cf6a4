#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace pellion::ui {

/// A track with a handle. Give it to a ScrollView, and each follows the other.
class ScrollBar final : public Control {
public:
    bool vertical = false;
    Ref<SceneObject> handle;   // a child that fills the bar; its anchors are set along the bar
    float handleShare = 0.2f;  // of the bar's length; a scroll view sets it

    Event<float> onValueChanged;

    ScrollBar();

    /// 0 at the left or top, 1 at the right or bottom.
    float value() const { return value_; }
    void setValue(float value);

    void arrangeParts() override;

private:
    void pressed(const Touch& touch) override;
    bool takesDrag(Vec2 direction) const override;
    void dragged(const Touch& touch) override;
    float shareAt(Vec2 pixel) const;

    float value_ = 0;
    float grip_ = 0;  // from the handle's start to where it was taken, as a share of the bar
};

}  // namespace pellion::ui
