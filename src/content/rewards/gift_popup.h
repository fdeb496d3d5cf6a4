#pragma once

namespace pellion {

class SceneObject;

/// The gift manager with its popup, which outlives the scene.
void addGiftPopup(SceneObject& scene);

}  // namespace pellion
