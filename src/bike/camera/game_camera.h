#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Camera;

/// Publishes the camera on its object just before that draws.
class GameCamera final : public Behaviour {
public:
    static inline Ref<Camera> current;

private:
    void onStart() override;
};

/// Marks a camera that is meant to hold still.
class SteadyCam final : public Component {};

}  // namespace pellion
