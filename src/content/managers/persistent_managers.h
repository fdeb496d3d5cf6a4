#pragma once

namespace pellion {

class SceneObject;

/// Adds every manager that lives from the first scene to the end of the game. Each needs an object of its own.
void addPersistentManagers(SceneObject& scene);

}  // namespace pellion
