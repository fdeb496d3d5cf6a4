#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace pellion::ui {

/// A value chosen along the width of its rectangle. With `usable` off and Look::none() it is a progress bar.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<SceneObject> fill;    // its anchors are set to span from the left to the value; give it no width of its own
    Ref<SceneObject> handle;  // its anchors' x is set to the value

    /// Raised whenever the value changes, by the pointer or from code.
    Event<float> onValueChanged;

    Slider();

    float value() const;
    /// Clamps to the range.
    void setValue(float value);
    /// The value as a share of the range.
    float fraction() const;

    void arrangeParts() override;

private:
    void pressed(const Touch& touch) override;
    bool takesDrag(Vec2 direction) const override;
    void dragged(const Touch& touch) override;

    float value_ = 0;
};

}  // namespace pellion::ui
