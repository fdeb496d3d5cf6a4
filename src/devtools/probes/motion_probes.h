#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class ScrollView;
}

/// Sets a scroll view's two bars from where an object stands.
class ScrollViewTest final : public Behaviour {
public:
    Ref<ui::ScrollView> scrollRect;
    Ref<SceneObject> Target;
    float XMul = 1;
    float YMul = 1;

private:
    void onUpdate() override;
};

/// Eases its object along the x axis.
class SmoothStepTest final : public Behaviour {
public:
    float minimum = 10;  // metres
    float maximum = 20;
    float duration = 5;  // seconds

private:
    void onStart() override;
    void onUpdate() override;

    double startTime = 0;
};

}  // namespace pellion
