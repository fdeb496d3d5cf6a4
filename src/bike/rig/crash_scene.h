#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Animator;
class MV_PlayerHandler;

/// Stages what the camera sees from behind while the player is down: the bike topples and its rider is thrown.
/// It goes by the player's crashed flag, because a head-on downs him even with lives left.
class CrashScene final : public Behaviour {
public:
    Ref<SceneObject> cockpitArms;
    Ref<SceneObject> backBody;
    Ref<SceneObject> speedFire;  // a wreck gets no report of its speed that would put it out
    Ref<SceneObject> toppling;   // the bike, pivoted on the ground
    Ref<Animator> figure;
    Ref<SceneObject> thrownFrom;   // holds the figure, which tumbles along its +z
    float throwAngle = 32;         // degrees toward the middle of the road, which takes him past what he hit
    Vec3 fallenAngles{0, 28, 80};  // degrees
    Vec3 fallenShift{-0.1f, 0.2f, -0.5f};
    float fallTime = 0.9f;  // seconds

private:
    void onCreate() override;
    void onUpdate() override;
    void setDown(bool down);

    Ref<MV_PlayerHandler> player_;
    bool isDown_ = false;
};

}  // namespace pellion
