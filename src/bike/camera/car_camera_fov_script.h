#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Camera;
class VehicleController;

/// Widens the view of the camera on its object with the player's speed.
class CarCameraFOVScript final : public Behaviour {
public:
    float zoomRatio = 0.5f;     // degrees for each km/h that the dashboard shows
    float fovUpdateSpeed = 10;  // easing, per second

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    Ref<Camera> camera_;
    Ref<VehicleController> vehicle_;
    float defaultFOV_ = 0;
};

}  // namespace pellion
