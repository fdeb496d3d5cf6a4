#pragma once

namespace pellion::highway_layers {

inline constexpr char playerTrigger[] = "PlayerTrigger";    // pickups, gantries and barriers
inline constexpr char trafficTrigger[] = "TrafficTrigger";  // the despawner

}  // namespace pellion::highway_layers
