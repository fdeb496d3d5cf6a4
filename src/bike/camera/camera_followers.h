#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class VehicleController;

/// Keeps pace with the player along the road.
class CameraFollow final : public Behaviour {
public:
    float zOffset = -14;      // metres
    bool isFinished = false;  // rolls on by itself instead, by that distance each second

private:
    void onStart() override;
    void onUpdate() override;
    Routine findTarget();

    Ref<SceneObject> target_;
};

/// Under the vehicle: shifts `target` toward the side that is steered to, by up to a metre, and leaves it there.
class CameraLean final : public Behaviour {
public:
    Ref<SceneObject> target;
    float lerpSpeed = 5;  // easing, per second

private:
    void onStart() override;
    void onUpdate() override;

    Ref<VehicleController> vehicle_;
};

/// On the traffic pool's object. A wheelie does not move the point that traffic keeps around, so it only listens.
class UpdateTrafficCameraReferenceDuringWheelie final : public Behaviour {
private:
    void onEnable() override;
};

}  // namespace pellion
