#pragma once

namespace pellion {

class SceneObject;

/// Adds the global game manager, filled with the shipped tables, and the handler that loads the property lists.
void addDataManagers(SceneObject& scene);

}  // namespace pellion
