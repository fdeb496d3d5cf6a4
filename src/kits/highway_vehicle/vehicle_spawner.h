#pragma once

#include "engine/scene/template.h"

namespace pellion {

class VehicleController;

struct VehicleSpawnOptions {
    bool isPlayer = true;
    bool controllable = true;
    bool engineRunning = true;
};

/// The options already hold when the new vehicle's behaviours are enabled, which is before this returns.
VehicleController& spawnVehicle(const Template& recipe, Vec3 position, Quat rotation, VehicleSpawnOptions options = {});

}  // namespace pellion
