#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class RigidBody;

/// What the rider asks of the bike.
struct MotorbikeInput {
    float steer = 0;  // -1 left .. 1 right
    bool gas = false;
    bool brake = false;  // reverses once the bike stands
    bool boost = false;
    bool jump = false;
};

/// Drives the body on its object over level ground, upright and with a slight drift. It starts each step from the
/// body's own pose and velocity, so the body may be moved, pushed or made kinematic at any time.
class MotorbikeController final : public Behaviour {
public:
    static constexpr float fullNitro = 100;

    float topSpeed = 24;         // m/s
    float reverseSpeed = 6;      // m/s
    float acceleration = 18;     // m/s²
    float braking = 34;          // m/s²
    float coasting = 7;          // m/s² lost without gas
    float turnRate = 125;        // degrees a second
    float brakeTurnGain = 1.4f;  // the brake tightens a turn by this much
    float airSteering = 0.45f;   // share of the turn rate that is left in a jump
    float steerResponse = 7;     // full locks a second
    float grip = 10;             // per second: how fast the travel follows the heading
    float boostGain = 1.5f;      // times the top speed
    float nitroBurn = 12;        // per second
    float jumpSpeed = 13;        // m/s
    float gravity = 27;          // m/s²; stronger than nature's, for a crisp jump
    float rideHeight = 0.6f;     // metres from the ground to the object
    LayerMask groundLayers = maskOf(defaultLayer);

    MotorbikeInput input;
    float nitro = 0;  // the reserve, 0 .. `fullNitro`

    Event<> onJumped;
    Event<> onLanded;

    /// A crashed bike is left to the physics, and tumbles.
    void setCrashed(bool crashed);
    bool isCrashed() const { return crashed_; }
    bool isGrounded() const { return grounded_; }
    bool canJump() const;
    bool isBoosting() const { return boosting_; }
    /// m/s over the ground; negative in reverse.
    float speed() const;
    /// How far the bars are turned, -1 .. 1.
    float steering() const { return steering_; }

private:
    void onCreate() override;
    void onFixedUpdate() override;

    void keepToGround();
    void burnNitro();
    void turn();
    void drive();

    Ref<RigidBody> body_;
    float steering_ = 0;
    float sinceLanding_ = 0;
    bool crashed_ = false;
    bool grounded_ = true;
    bool boosting_ = false;
};

}  // namespace pellion
