#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Animator;
class ParticleEmitter;
class Racer;

/// On a racing bike: lifts the nose as far as `CarPhysics` asks, most of all off the line, and smokes the tyre there.
class BodyPitch final : public Behaviour {
public:
    float launchBoost = 4;     // multiplies the pitch at a standstill
    float launchSpeed = 45;    // km/h by which the launch is over
    float smoothTime = 0.18f;  // seconds
    Ref<ParticleEmitter> tyreSmoke;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Racer> racer_;
    float pitch_ = 0;  // degrees
    float pitchVelocity_ = 0;
};

/// On a racing bike: has its rider wait, tuck in, shift, look round at a rival who is close behind, and take the
/// result. The animator's states are "wait", "tuck", "shift", "look", "ride", "joy" and "slump"; the two gestures
/// lead back to "tuck" by themselves.
class RiderActing final : public Behaviour {
public:
    Ref<Animator> rider;
    float glanceLead = 2.5f;  // metres ahead at which the rider looks round, once

    void takeResult(bool hasWon);

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    float lead() const;

    Ref<Racer> racer_;
    int gear_ = 1;
    bool hasGlanced_ = false;
};

}  // namespace pellion
