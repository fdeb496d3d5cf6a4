#pragma once

#include <string>

namespace pellion {

class Camera;

/// A new object at the camera's pose, with a camera that draws what that one does and with a listener.
Camera& copyCamera(const Camera& source, std::string name);

}  // namespace pellion
