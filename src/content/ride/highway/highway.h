#pragma once

namespace pellion {

class PellionGameManager;
class SceneObject;

/// Everything of a ride that is neither the bike nor the interface: road, traffic, pickups, light and weather.
/// Hands the run manager its references to them.
void addHighway(SceneObject& scene, PellionGameManager& manager);

}  // namespace pellion
