/*
 * Feeds extra gas into the controls in each frame, from a wheelie in progress or from the wheelie
 * button.
 */
#include "bike/controls/wheelie_gas.h"

#include "bike/rig/bike_controller.h"
#include "kits/highway_vehicle/mobile_buttons.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void ReduceSteerDuringWheelie::onEnable()
{
    vehicleController_ = object().get<VehicleController>();
    whileEnabled(BikeController::OnWheelieEvent, [this](bool isWheelie) { IsWheelieOn(isWheelie); });
    // A respawn also clears the flag, or a wheelie that it cut short could hold the gas open.
    whileEnabled(PellionGameManager::OnRespawning, [this] { IsWheelieOn(false); });
}

void ReduceSteerDuringWheelie::onUpdate()
{
    if (vehicleController_ && m_isWheelieOn)
        vehicleController_->gasInput = 1;
}

void GetGasInputFromWheelieButton::onUpdate()
{
    // Added, so gas from elsewhere is kept.
    if (wheelieButton && mobileButtons)
        mobileButtons->gasInput += wheelieButton->input();
}

}  // namespace pellion
