/*
 * Moves a highway vehicle by setting its body's velocity in world axes: z runs along the road, x
 * across it, and height 0 is the ground. Each update fills the input fields, for the player from
 * the keyboard or the screen controls, and each fixed step turns them into motion. There drive()
 * and brake() handle the forward speed, steer() the sideways speed and yaw, and keepOnGround() the
 * fall. Other code can steer a vehicle by writing to the same fields while canControl holds.
 */
#include "kits/highway_vehicle/vehicle_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/mobile_buttons.h"
#include "kits/highway_vehicle/police_siren.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {
namespace {

constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float pullLeftAtTopSpeed = 0.25f;
constexpr float idlePull = 6;                  // m/s² up to the minimum speed
constexpr float overspeedDrag = 6;             // m/s² back down to the top speed after a boost
constexpr float baseSteeringRate = 5;          // per second
constexpr float assistedSteeringRate = 7;      // per second more, at full assist
constexpr float maxSidewaysAcceleration = 48;  // m/s²
constexpr float fullSteeringSpeed = 130;       // km/h; a slower vehicle swerves less
constexpr float maxYaw = 3;                    // degrees

/// Any sensitivity that the settings offer takes a button to full within a frame or two, so it is felt here instead.
float steeringKeenness()
{
    const auto& settings = VehicleInputSettings::instance();
    if (settings.steersByTilt())
        return 1;
    // The root softens the setting: a quarter of the standard sensitivity gives 0.5, while four
    // times the standard would give 2 and is held at 1.3.
    return clamp(std::sqrt(settings.buttonSensitivity / VehicleInputSettings::standardSensitivity), 0.5f, 1.3f);
}

}  // namespace

float VehicleController::speed() const
{
    return body_ ? glm::length(body_->velocity) * kmhPerMetrePerSecond : 0;
}

// Reads as released at or below the minimum speed. drive() uses the raw value instead, so a held
// brake still cuts the gas there.
float VehicleController::brakeInput() const
{
    return speed() > minimumSpeed ? rawBrakeInput : 0;
}

float VehicleController::swerve() const
{
    return body_ ? clamp(body_->velocity.x / sidewaysSpeed, -1, 1) : 0;
}

void VehicleController::startEngine()
{
    // Calling again during the delay changes nothing, so repeated calls do not put the start off.
    if (!engineRunning && !isCallPending("start"))
        callAfter("start", engineStartDelay, [this] { engineRunning = true; });
}

void VehicleController::setSiren(bool on)
{
    if (siren)
        siren->setOn(on);
}

void VehicleController::onCreate()
{
    body_ = object().get<RigidBody>();
    // keepOnGround() applies gravity itself and steer() sets the yaw, so the physics must do
    // neither.
    body_->useGravity = false;
    body_->frozenRotation = {true, true, true};
    gearbox.buildFor(maximumSpeed);
}

// Lets the vehicle roll straight on: the forward speed stays, while sideways and vertical motion
// end.
void VehicleController::onDisable()
{
    releaseInputs();
    if (body_)
        body_->velocity = {0, 0, body_->velocity.z};
}

void VehicleController::onUpdate()
{
    if (canControl)
        readInputs();
    else
        releaseInputs();

    if (headlight)
        headlight->setActive(lowBeamOn || highBeamOn);
}

void VehicleController::readInputs()
{
    using Type = VehicleInputSettings::ControllerType;
    const auto& settings = VehicleInputSettings::instance();

    // Under Custom, and on a vehicle that is not the player's, the fields keep what other code has
    // put in them.
    if (player.get() == this && settings.controllerType != Type::Custom) {
        releaseInputs();
        if (settings.controllerType == Type::Keyboard) {
            gasInput = clamp01(settings.keyboardAxis(settings.verticalAxis));
            rawBrakeInput = clamp01(-settings.keyboardAxis(settings.verticalAxis));
            steerInput = settings.keyboardAxis(settings.horizontalAxis);
        } else if (MobileButtons::shown) {
            MobileButtons::shown->feed(*this);
        }
    }
    if (permanentGas)
        gasInput = 1;
}

void VehicleController::releaseInputs()
{
    gasInput = 0;
    rawBrakeInput = 0;
    steerInput = 0;
    boostInput = 1;
    highBeamOn = false;
}

void VehicleController::onFixedUpdate()
{
    // An assist of 0 gives -0.3 and one of 10 gives 1, so the steering rate runs from 5 - 2.1 =
    // 2.9 to 12 per second, before keenness.
    linearSteeringAssist_ = lerp(-0.3f, 1.0f, highwaySteeringAssist / 10);
    angularSteeringAssist_ = linearSteeringAssist_;
    if (!canControl)
        releaseInputs();
    if (body_->isKinematic)
        return;

    if (maximumSpeed != baseTopSpeed())
        gearbox.buildFor(maximumSpeed);
    gearbox.advance(body_->velocity.z * kmhPerMetrePerSecond, Time::delta());

    // This comes first because brake() and steer() start from the forward speed it leaves.
    drive();
    brake();
    steer();
    keepOnGround();
}

void VehicleController::drive()
{
    float& forward = body_->velocity.z;
    const float step = Time::delta();
    if (!engineRunning) {
        forward = moveTowards(forward, 0, coastingDrag * step);
        return;
    }

    // The brake wins over a gas that is held for the player.
    const float gas = clamp01(gasInput) * (1 - clamp01(rawBrakeInput));
    const float boost = inverseLerp(1, fullBoost, boostInput);
    const float slowest = minimumSpeed / kmhPerMetrePerSecond;
    const float fastest = maximumSpeed * (1 + boost * boostSpeedGain) / kmhPerMetrePerSecond;
    // When a boost ends, fastest drops at once; without this branch the clamp at the end would cut
    // the speed just as suddenly.
    if (forward > fastest) {
        forward = moveTowards(forward, fastest, overspeedDrag * step);
        return;
    }

    const float revs = clamp01(forward / fastest);
    // Squaring the revs keeps the pull strong for longer: at half the top speed about 81% of the
    // acceleration is left, at the top 25%.
    const float engine = acceleration * lerp(1.0f, pullLeftAtTopSpeed, revs * revs) + boost * boostAcceleration;
    const float pull = gas * engine * gearbox.pullAt(forward * kmhPerMetrePerSecond) - (1 - gas) * coastingDrag;
    // Below the minimum speed this floor rises a little each step, even without gas; above it, it
    // is the minimum speed, where coasting ends.
    const float idled = std::min(forward + idlePull * step, slowest);
    forward = clamp(forward + pull * step, idled, fastest);
}

void VehicleController::brake()
{
    const float spare = body_->velocity.z - minimumSpeed / kmhPerMetrePerSecond;
    if (spare <= 0)
        return;

    const float assist = highwayAssists && roadPresent ? rawBrakeInput * brakingAssist : 0;
    // The second limit is the slowing that uses up the spare speed in one step: 1 m/s over a step
    // of 0.02 s allows 50 m/s².
    const float slowing = std::min(brakeInput() * brakeStrength + assist, spare / Time::delta());
    body_->addAcceleration(-worldForward * slowing);
}

void VehicleController::steer()
{
    float& sideways = body_->velocity.x;
    const float step = Time::delta();
    const float grip = std::sqrt(clamp01(body_->velocity.z * kmhPerMetrePerSecond / fullSteeringSpeed));
    const float rate = (baseSteeringRate + assistedSteeringRate * linearSteeringAssist_) * steeringKeenness();

    // Easing off before the edge, rather than stopping dead at it.
    const float x = object().position().x;
    // The limits shrink toward each edge: half a metre from it, at a rate of 12, at most 6 m/s
    // outward is left. Beyond the edge the limit changes sign and leads the vehicle back.
    const float wanted =
        clamp(clamp(steerInput, -1, 1) * sidewaysSpeed * grip, (-roadHalfWidth - x) * rate, (roadHalfWidth - x) * rate);
    sideways = moveTowards(sideways, lerp(sideways, wanted, rate * step), maxSidewaysAcceleration * step);
    // A positive product means moving outward, so a vehicle beyond the edge can still return.
    if (std::abs(x + sideways * step) > roadHalfWidth && sideways * x > 0)
        sideways = 0;

    const float yawRate = baseSteeringRate + assistedSteeringRate * angularSteeringAssist_;
    object().setEuler({0, lerpAngle(object().euler().y, swerve() * maxYaw, yawRate * step), 0});
}

void VehicleController::keepOnGround()
{
    const Vec3 position = object().position();
    const float fallSpeed = body_->velocity.y + physics::gravity.y * Time::delta();
    // Tests the height at the end of this step, so that the vehicle is held before it can sink
    // below the ground.
    const bool isGrounded = position.y + fallSpeed * Time::delta() <= 0;

    body_->frozenPosition.y = isGrounded;
    body_->velocity.y = isGrounded ? 0 : fallSpeed;
    if (isGrounded && position.y != 0)
        object().setPosition({position.x, 0, position.z});
}

}  // namespace pellion
