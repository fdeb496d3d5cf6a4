#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/system.h"

#include <cstdint>
#include <optional>

namespace pellion {

class Camera;
class Drawable;
class Effect;
class Light;
class SceneObject;

/// Knows what is running that has to do with drawing, moves the effects on, and frees what a scene leaves behind.
class RenderSystem final : public System {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;
    std::vector<Effect*> effects;

    RenderSystem();

    Atmosphere& atmosphere();

private:
    void run(Phase phase) override;

    Atmosphere atmosphere_;
    Ref<SceneObject> atmosphereOwner_;             // a scene's root
    std::optional<std::uint64_t> sceneChangedAt_;  // a frame, until its end has passed
};

RenderSystem& renderSystem();

}  // namespace pellion
