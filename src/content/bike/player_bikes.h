#pragma once

#include "bike/rig/mv_player_cars.h"

namespace pellion {

/// The layer of the player's bike while it collides with traffic.
inline constexpr char vehicleLayerName[] = "Vehicle";

/// Reads "MV_Assets/MV_PlayerCars", and makes a template for each bike in it.
MV_PlayerCars loadPlayerCars();

}  // namespace pellion
