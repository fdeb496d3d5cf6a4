#include "kits/arena_bike/motorbike_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace pellion {
namespace {

constexpr float footing = 0.3f;           // metres of air that still count as ground
constexpr float jumpRest = 0.25f;         // seconds on the ground before the next jump
constexpr float standingSteering = 0.6f;  // share of the turn rate; it gets the bike out of any corner
constexpr float freeSlip = 20;            // degrees between heading and travel that a drift may reach
constexpr float deflection = 9;           // per second: how fast a wall turns the bike along itself

Vec3 level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

}  // namespace

void MotorbikeController::onCreate()
{
    body_ = object().get<RigidBody>();
    setCrashed(false);
}

void MotorbikeController::setCrashed(bool crashed)
{
    crashed_ = crashed;
    steering_ = 0;
    boosting_ = false;
    body_->useGravity = crashed;
    body_->frozenRotation = {!crashed, !crashed, !crashed};
}

float MotorbikeController::speed() const
{
    const Vec3 travel = level(body_->velocity);
    return std::copysign(glm::length(travel), glm::dot(travel, object().forward()));
}

bool MotorbikeController::canJump() const
{
    return grounded_ && sinceLanding_ >= jumpRest;
}

void MotorbikeController::onFixedUpdate()
{
    if (crashed_ || body_->isKinematic)
        return;

    keepToGround();
    burnNitro();
    turn();
    drive();
}

/// The collider never touches the floor, so the seams between its slabs cannot trip the bike.
void MotorbikeController::keepToGround()
{
    float& climb = body_->velocity.y;
    const float reach = rideHeight + std::max(grounded_ ? footing : 0.0f, -climb * Time::step);
    const auto ground = physics::castRay(object().position(), -worldUp, reach, groundLayers, physics::Triggers::Ignore);

    const bool wasGrounded = std::exchange(grounded_, ground && (grounded_ || climb <= 0));
    if (!grounded_) {
        climb -= gravity * Time::step;
        return;
    }

    sinceLanding_ = wasGrounded ? sinceLanding_ + Time::step : 0;
    climb = (rideHeight - ground->distance) / Time::step;
    if (!wasGrounded)
        onLanded.raise();

    if (input.jump && canJump()) {
        climb = jumpSpeed;
        grounded_ = false;
        onJumped.raise();
    }
}

void MotorbikeController::burnNitro()
{
    boosting_ = input.boost && !input.brake && nitro > 0;
    if (boosting_)
        nitro = std::max(nitro - nitroBurn * Time::step, 0.0f);
}

void MotorbikeController::turn()
{
    // The bars centre faster than they turn, so that a tap makes a small, exact correction.
    const bool isCentring = input.steer * steering_ <= 0 && steering_ != 0;
    steering_ = moveTowards(steering_, input.steer, steerResponse * (isCentring ? 2 : 1) * Time::step);

    const float pace = speed();
    float rate = turnRate * lerp(standingSteering, 1, std::abs(pace) / reverseSpeed);
    if (!grounded_)
        rate *= airSteering;
    else if (input.brake && pace > reverseSpeed)
        rate *= brakeTurnGain;

    float heading = object().euler().y + steering_ * rate * Time::step;
    if (pace > reverseSpeed) {
        // Only a wall makes the bike slip further than a drift does.
        const float slip = deltaAngle(heading, headingOf(body_->velocity));
        heading += moveTowards(slip, 0.0f, freeSlip) * deflection * Time::step;
    }
    object().setEuler({0, heading, 0});
}

void MotorbikeController::drive()
{
    const Vec3 forward = object().forward();
    const float pace = speed();

    float wanted = 0;
    float change = coasting;
    if (input.brake) {
        wanted = -reverseSpeed;
        // With the gas held too, the brake only slows the bike for a tight turn.
        if (input.gas)
            wanted = topSpeed / 2;
        change = pace > wanted && pace > 0 ? braking : acceleration;
    } else if (boosting_) {
        wanted = topSpeed * boostGain;
        change = acceleration * 2;
    } else if (input.gas) {
        wanted = topSpeed;
        change = pace > topSpeed ? coasting : acceleration;
    }

    const Vec3 rolling = slerp(level(body_->velocity), forward * pace, grip * Time::step);
    const Vec3 travel = rolling + forward * (moveTowards(pace, wanted, change * Time::step) - pace);
    body_->velocity = {travel.x, body_->velocity.y, travel.z};
}

}  // namespace pellion
