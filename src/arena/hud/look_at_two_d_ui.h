#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Turns its widget by the angle between two objects, as seen from the world's origin.
class LookAtTwoDUI final : public Behaviour {
public:
    Ref<SceneObject> toLookAt;
    Ref<SceneObject> player;

private:
    void onFixedUpdate() override;
};

}  // namespace pellion
