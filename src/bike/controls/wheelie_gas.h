#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MobileButtons;
class VehicleController;
class VehicleUIButton;

/// Keeps the gas wide open during a wheelie. Add it after the vehicle controller, whose input it overrides.
class ReduceSteerDuringWheelie final : public Behaviour {
public:
    void IsWheelieOn(bool isWheelie) { m_isWheelieOn = isWheelie; }

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<VehicleController> vehicleController_;
    bool m_isWheelieOn = false;
};

/// Makes the wheelie button count as gas too.
class GetGasInputFromWheelieButton final : public Behaviour {
public:
    Ref<VehicleUIButton> wheelieButton;
    Ref<MobileButtons> mobileButtons;

private:
    void onUpdate() override;
};

}  // namespace pellion
