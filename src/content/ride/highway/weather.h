#pragma once

#include "core/stores/mood_settings.h"

namespace pellion {

class LightningParticles;

// These two are hidden until the run manager shows them.
SceneObject& addRain(SceneObject& parent);
LightningParticles& addLightning(SceneObject& parent);

/// Snow or sand around the camera.
void addDrift(SceneObject& parent, Drift drift);

}  // namespace pellion
