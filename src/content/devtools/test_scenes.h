#pragma once

#include "engine/scene/template.h"

// The scenes of the development build. A ride's test panel leads to them.
namespace pellion {

namespace testScenes {
inline constexpr char carSelect[] = "CarSelect";
inline constexpr char probes[] = "Probes";
}  // namespace testScenes

/// The drag race's opponents with their figures.
Template carSelectScene();
/// The prototype bike on an empty road.
Template demoScene();
/// The small probes, the gyroscope view and the grid's controls.
Template probesScene();

}  // namespace pellion
