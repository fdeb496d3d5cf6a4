#pragma once

#include <string_view>

namespace pellion {

class BikeController;
class SceneObject;
class VehicleController;

/// The headlight and the siren.
void addBikeLights(BikeController& rig, VehicleController& vehicle, SceneObject& model);
/// The fire of high speed, and the nitro's.
void addBikeFlames(BikeController& rig, SceneObject& model);
void addBikeSounds(SceneObject& rig, VehicleController& vehicle, std::string_view engineSound);

}  // namespace pellion
