#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Turns its object toward a target in every frame in which it has one.
class LookAt final : public Behaviour {
public:
    Ref<SceneObject> target;

private:
    void onLateUpdate() override
    {
        if (target)
            object().lookAt(target->position());
    }
};

}  // namespace pellion
