#pragma once

namespace pellion {

class SceneObject;

/// Advertising, analytics, remote configuration, cross-promotion and game services, which outlive their scene.
void addServiceObjects(SceneObject& root);

}  // namespace pellion
