#pragma once

namespace pellion {

class SceneObject;
class SoundManager;

/// Adds the persistent sound manager, with all its sources and clips, to a scene that is being built.
SoundManager& addSoundManager(SceneObject& scene);

}  // namespace pellion
