/*
 * Creates a vehicle from a template and applies its pose and options inside the instantiate
 * callback.
 */
#include "kits/highway_vehicle/vehicle_spawner.h"

#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {

VehicleController& spawnVehicle(const Template& recipe, Vec3 position, Quat rotation, VehicleSpawnOptions options)
{
    const SceneObject& spawned = instantiate(recipe, {}, [&](SceneObject& root) {
        root.setPosition(position);
        root.setRotation(rotation);

        // The template's root must carry a VehicleController.
        const auto vehicle = root.get<VehicleController>();
        vehicle->canControl = options.controllable;
        vehicle->engineRunning = options.engineRunning;
        // Spawning a vehicle that is not the player's leaves the current player as it was.
        if (options.isPlayer)
            VehicleController::player = vehicle;
    });
    return *spawned.get<VehicleController>();
}

}  // namespace pellion
