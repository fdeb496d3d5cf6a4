#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerAI;
class CarControllerPlayer;
class Tween;

class WheelRotator final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> wheels;

    // Whichever is on this bike.
    Ref<CarControllerPlayer> car;
    Ref<CarControllerAI> carAI;

private:
    void onStart() override;
    void onUpdate() override;
};

/// Lifts the rider's right foot onto its peg for the race, and puts it down again.
class PlayRightFootAnim final : public Behaviour {
public:
    Ref<SceneObject> rightFootTransform;
    Ref<SceneObject> rightFootTargetTransform;  // the peg; a sibling of the foot
    Vec3 defaultPosition{0};
    bool isRiding = false;

    void PlayRidingAnimation() { isRiding = true; }
    void PlayIdleAnimation() { isRiding = false; }

private:
    void onStart() override { defaultPosition = rightFootTransform->localPosition(); }
    void onUpdate() override;

    Ref<Tween> move_;
};

/// Sets a bike's glows for the podium. Each of them is optional.
class UpdateFakeFlaresOnRaceEnd final : public Component {
public:
    Ref<SceneObject> headLight;
    Ref<SceneObject> brakeLight;
    Ref<SceneObject> headLightTarget;

    void UpdateFlares();
};

}  // namespace pellion
