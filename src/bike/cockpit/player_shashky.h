#pragma once

#include "bike/camera/mv_car_camera.h"

namespace pellion {

class Animator;

/// The rider's extras: the tail of the bike, which his own view does without, and his celebration.
class PlayerShashky final : public Behaviour {
public:
    Ref<SceneObject> bikeBackBody;
    Ref<Animator> riderAnimator;

    void EnableBody(MV_CarCamera::CameraMode cameraMode);
    void EnableBikeBody() { bikeBackBody->show(); }
    void EnableConfetti();

private:
    void onEnable() override;
};

}  // namespace pellion
