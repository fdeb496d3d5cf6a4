#pragma once

#include <vector>

namespace pellion {

/// An automatic gearbox that leaves a gear chosen by hand alone for a while. Speeds are in km/h.
class VehicleGearbox {
public:
    static constexpr int reverse = -1;

    float changeTime = 0.22f;  // seconds
    float manualHoldTime = 4;  // seconds
    /// Where each gear runs out, as shares of the top speed.
    std::vector<float> ratios{0.3f, 0.46f, 0.61f, 0.76f, 0.93f, 1};

    void buildFor(float topSpeed);
    void advance(float speed, float seconds);

    /// These two do nothing at the end of the range, or while a change runs.
    void shiftUp();
    void shiftDown();

    int currentGear() const { return gear_; }
    int gearCount() const { return static_cast<int>(targetSpeeds_.size()); }
    bool isChanging() const { return changeLeft_ > 0; }
    /// One for each gear, ascending.
    const std::vector<float>& targetSpeeds() const { return targetSpeeds_; }
    float builtTopSpeed() const { return targetSpeeds_.empty() ? 0 : targetSpeeds_.back(); }

    /// The share of the engine's pull that reaches the road, 0 to 1.
    float pullAt(float speed) const;

private:
    bool changeTo(int gear);
    float lowestSpeedOf(int gear) const;

    std::vector<float> targetSpeeds_;
    int gear_ = 0;
    float changeLeft_ = 0;
    float holdLeft_ = 0;
};

}  // namespace pellion
