#pragma once

#include <string>

namespace pellion {

class SceneObject;

/// Lights the scene as "day", "evening", "night", "fog", "rain" or "studio".
void setUpLighting(const std::string& name, SceneObject& camera);

}  // namespace pellion
