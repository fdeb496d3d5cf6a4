#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Camera;

/// Hands the ride's flares to the camera on its object each time that is switched on.
class SetFlareCameraWhenActive final : public Behaviour {
private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    Ref<Camera> camera_;
    bool cameraSetToCurrent_ = false;
};

}  // namespace pellion
