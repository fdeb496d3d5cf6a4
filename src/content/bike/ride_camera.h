#pragma once

namespace pellion {

class SceneObject;

/// The main camera of a ride, with its shake and a `LookAt` that is switched off. It waits for the player to spawn.
SceneObject& addRideCamera(SceneObject& parent);

}  // namespace pellion
