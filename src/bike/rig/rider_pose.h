#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// On a rider's model: keeps his hands and feet on these four points.
class RiderHandler final : public Behaviour {
public:
    Ref<SceneObject> RightHandPosition;
    Ref<SceneObject> LeftHandPosition;
    Ref<SceneObject> RightFootPosition;
    Ref<SceneObject> LeftFootPosition;

private:
    void onStart() override;
};

/// Picks one of the rider's ways to celebrate, from 1 to below `maxRange`.
class SetAnimatorIntParameterBetweenRange final : public Behaviour {
public:
    int maxRange = 4;

private:
    void onStart() override;
};

}  // namespace pellion
