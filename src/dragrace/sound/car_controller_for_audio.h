#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerPlayer;

enum class SpeedType { MPH, KPH };

/// Works out the engine's revs for `DRBikeEngineAudio`. Each of its gears covers an equal band of its top speed, and
/// it changes up only while the player does.
class CarControllerForAudio final : public Behaviour {
public:
    static inline int NoOfGears = 5;

    float speedDividerValue = 5;
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200;
    float m_RevRangeBoundary = 1;  // lower, and the revs fall further at each change

    Ref<CarControllerPlayer> m_carControllerPlayer;
    int m_GearNum = 0;       // from 0
    float m_GearFactor = 0;  // how far through the gear's band
    float speed = 0;
    float Revs = 0;  // 0 to 1
    float revsDebug = 0;
    float AccelInput = 0;
    float BrakeInput = 0;

    float CurrentSpeed() const { return speed; }
    float MaxSpeed() const { return m_Topspeed; }
    /// Turns the divided speed into the model's.
    float unitFactor() const { return m_SpeedType == SpeedType::MPH ? 2.2369363f : 3.6f; }

    void GetPlayer(CarControllerPlayer& player);
    void ChangeGears() {}
    void Move(float steering, float accel, float footbrake, float handbrake);
    void CapSpeed();
    void CalculateGearFactor();
    void CalculateRevs();
    void GearChanging();

private:
    void onEnable() override;
    void onFixedUpdate() override;

    float shareOfTopSpeed() const { return std::abs(speed / m_Topspeed); }
    static float bandStart(int gear) { return static_cast<float>(gear) / static_cast<float>(NoOfGears); }
};

}  // namespace pellion
