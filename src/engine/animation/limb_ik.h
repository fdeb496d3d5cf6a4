#pragma once

#include "engine/scene/scene_object.h"

namespace pellion {

/// Bends an arm or a leg so that its end lies on a target, after animation and the behaviours' late steps.
/// The elbow or knee stays on the side where the animation has it. Disable it to give the limb back.
class LimbIk final : public Component {
public:
    enum class Goal { RightHand, LeftHand, RightFoot, LeftFoot };

    Goal goal = Goal::RightHand;
    Ref<SceneObject> end;     // the hand or foot; its parent and grandparent are the two bones
    Ref<SceneObject> target;  // nothing happens without one
    float positionWeight = 1;
    float rotationWeight = 1;

    void advance();

private:
    void onCreate() override;
};

}  // namespace pellion
