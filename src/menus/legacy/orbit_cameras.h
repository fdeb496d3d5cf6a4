#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"

// Two earlier garage cameras, in no scene.
namespace pellion {

/// Circles its target by where the pointer is on the screen.
class PN_OrbitCamera final : public Behaviour {
public:
    Ref<SceneObject> lookAt;
    float distance = 5;  // metres
    float sensitivity = 3;

private:
    void onLateUpdate() override;
};

/// Circles its target as the pointer drags.
class MouseOrbitScript final : public Behaviour {
public:
    Ref<SceneObject> target;
    Ref<ui::Button> eventTrigger;  // the surface to drag on
    bool canDrag = true;
    Vec3 offset{0};       // metres, added to the camera's place
    float distance = 10;  // metres
    float xSpeed = 250;   // degrees for 50 pixels
    float ySpeed = 120;
    float yMinLimit = -20;  // degrees of pitch
    float yMaxLimit = 80;

    // Not in use.
    float minDistance = 4;
    float maxDistance = 12;

    /// Snaps to the new target, seen from straight behind.
    void SetTarget(bool newCanDrag, Ref<SceneObject> t, Vec3 newOffset, float newDistance);

private:
    void onStart() override;
    void onLateUpdate() override;

    float yaw_ = 0;
    float pitch_ = 0;
    bool dragging_ = false;
};

}  // namespace pellion
