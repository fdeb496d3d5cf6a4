#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerPlayer;
class Gearbox;

// Each bike carries all three. Only the player's have an `arrow`: a needle of the HUD, turned about z in degrees.

class Tachometer final : public Behaviour {
public:
    static constexpr float minAngle = 117;   // at rest
    static constexpr float maxAngle = -119;  // at the red line

    Ref<SceneObject> arrow;
    float minMultiplierVal = 0.1f;
    float multiplierIncreaseSpeed = 2;  // per second

    /// Scales the speed that is shown. The player's drops at the launch and at each change of gear, and recovers;
    /// the opponent's stays low.
    float maxSpeedMultiplier = 1;
    float defaultMultiplierVal = 0;
    bool multiplierResetted = false;
    Ref<CarControllerPlayer> car;
    Ref<Gearbox> m_gearBox;

    /// The needle trembles on the limiter.
    void ShowArrowAngle(float maxTransferSpeed, float currentSpeed);
    float GetArrowAngle(float maxTransferSpeed, float currentSpeed) const;
    float GetMaxAngle() const { return maxAngle; }
    void CalculateTacho(float /*maxTransferSpeed*/, float /*currentSpeed*/) {}

private:
    void onStart() override;
    void onUpdate() override;
};

class Speedometer final : public Component {
public:
    static constexpr float minAngle = 116;
    static constexpr float maxAngle = -117;
    static constexpr float MAX_SPEED = 240;  // km/h

    Ref<SceneObject> arrow;

    void ShowArrowAngle(float currentSpeed);
};

class Nitrometer final : public Behaviour {
public:
    static constexpr float minAngle = -87;    // full
    static constexpr float maxAngle = 82.5f;  // empty

    Ref<SceneObject> arrow;
    Ref<SceneObject> nosParticles;
    float FullNitro = 4;  // seconds
    float CurrentNitro = 0;

    bool isSpent() const { return CurrentNitro <= 0; }
    void CalculateNitro() { CurrentNitro -= Time::delta(); }
    void ShowArrowAngle();

private:
    void onStart() override { CurrentNitro = FullNitro; }
};

}  // namespace pellion
