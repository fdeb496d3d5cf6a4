#pragma once

#include "kits/highway_vehicle/vehicle_ui_button.h"

namespace pellion {

class VehicleController;

/// The on-screen controls of the player's vehicle. Any of the buttons may be left out.
class MobileButtons final : public Behaviour {
public:
    Ref<VehicleUIButton> gasButton;
    Ref<VehicleUIButton> gradualGasButton;
    Ref<VehicleUIButton> brakeButton;
    Ref<VehicleUIButton> leftButton;
    Ref<VehicleUIButton> rightButton;
    Ref<VehicleUIButton> nitroButton;
    Ref<VehicleUIButton> steeringWheelNitroButton;
    Ref<VehicleUIButton> headlightButton;

    float steeringWheelInput = 0;  // -1 to 1, for a control that is dragged
    float gasInput = 0;            // what others add to this in a frame counts as gas

    /// The set that is on the screen, if any.
    static inline Ref<MobileButtons> shown;

    /// Called from the vehicle's own input step, so that the order of behaviours cannot matter.
    void feed(VehicleController& vehicle) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    float buttonSteering() const;

    float addedGas_ = 0;
};

}  // namespace pellion
