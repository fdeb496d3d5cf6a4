#pragma once

namespace pellion {

class Camera;

/// Draws what the camera sees on the target that is bound.
void drawCameraPass(const Camera& camera);

}  // namespace pellion
