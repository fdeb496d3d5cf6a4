#pragma once

namespace pellion {

class SceneObject;

/// Streaks of air around the edges of the view. Answers the object that the speed shows and hides.
SceneObject& addSpeedLines(SceneObject& parent);

}  // namespace pellion
