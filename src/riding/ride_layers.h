#pragma once

/// The physics layers of a ride, for `layerNamed` and `maskOf`.
namespace pellion::ride_layers {

inline constexpr char vehicle[] = "Vehicle";             // the player's bike
inline constexpr char ghost[] = "IgnoreCollisionLayer";  // the same, while it passes through traffic and blockers
inline constexpr char traffic[] = "TrafficCar";
inline constexpr char blockers[] = "RoadBlocker";

}  // namespace pellion::ride_layers
