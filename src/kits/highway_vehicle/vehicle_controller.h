#pragma once

#include "engine/scene/behaviour.h"
#include "kits/highway_vehicle/vehicle_gearbox.h"

namespace pellion {

class PoliceSiren;
class RigidBody;

/// Drives the body on its object along a straight, level highway that runs toward +z at y = 0. It is an arcade
/// model: steering asks for a sideways speed, and the body only ever yaws by a few degrees.
/// While this is disabled the body rolls straight on.
class VehicleController final : public Behaviour {
public:
    static constexpr float fullBoost = 2.5f;

    float maximumSpeed = 220;       // km/h; may be raised at any time
    float minimumSpeed = 50;        // km/h; a running engine keeps it, and the brake lets go at it
    float acceleration = 9;         // m/s² at full gas from a standstill; it fades toward the top speed
    float coastingDrag = 3.5f;      // m/s² with the gas closed
    float brakeStrength = 14;       // m/s²
    float sidewaysSpeed = 7;        // m/s at full steering
    float boostAcceleration = 9;    // m/s² on top, at full boost
    float boostSpeedGain = 0.16f;   // share of the top speed that full boost adds
    float engineStartDelay = 0.3f;  // seconds
    float roadHalfWidth = 6.8f;     // metres from the middle that the body's origin may go

    bool highwayAssists = true;
    bool roadPresent = false;         // the assists only act where there are road patches
    float brakingAssist = 6;          // m/s²
    float highwaySteeringAssist = 8;  // 0 to 10: how promptly the body follows the steering

    Ref<SceneObject> centerOfMass;
    Ref<SceneObject> headlight;  // shown for either beam
    Ref<PoliceSiren> siren;
    VehicleGearbox gearbox;

    bool canControl = true;  // while false, every input is held at rest
    bool engineRunning = true;
    bool permanentGas = false;
    bool lowBeamOn = false;
    bool highBeamOn = false;

    // Inputs. The frame step writes them; whoever writes after it has the last word.
    float gasInput = 0;       // 0 to 1
    float rawBrakeInput = 0;  // 0 to 1
    float steerInput = 0;     // -1 (left) to 1
    float boostInput = 1;     // 1 to `fullBoost`

    /// The vehicle that the player's controls drive.
    static inline Ref<VehicleController> player;

    /// km/h.
    float speed() const;
    /// The top speed that the gears were last laid out for.
    float baseTopSpeed() const { return gearbox.builtTopSpeed(); }
    /// 0 at the minimum speed and below.
    float brakeInput() const;
    /// The sideways speed as a share of `sidewaysSpeed`, -1 to 1.
    float swerve() const;

    /// `engineRunning` turns true after `engineStartDelay`.
    void startEngine();
    void gearUp() { gearbox.shiftUp(); }
    void gearDown() { gearbox.shiftDown(); }
    void setSiren(bool on);

private:
    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void readInputs();
    void releaseInputs();
    void drive();
    void brake();
    void steer();
    void keepOnGround();

    Ref<RigidBody> body_;
    float linearSteeringAssist_ = 0;
    float angularSteeringAssist_ = 0;
};

}  // namespace pellion
