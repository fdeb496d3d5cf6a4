#pragma once

#include "riding/run/mv_player_cars.h"

namespace pellion {

/// Reads "MV_Assets/MV_PlayerCars", and makes a template for each bike in it. A bike rides as its garage stats say:
/// each stat picks a value between the table's weakest and strongest.
MV_PlayerCars loadPlayerCars();

}  // namespace pellion
