/*
 * Hooks into its camera's drawing, so that while several cameras take turns, `current` follows the
 * one being drawn.
 */
#include "bike/camera/game_camera.h"

#include "engine/render/camera.h"

namespace pellion {

void GameCamera::onStart()
{
    const auto camera = object().get<Camera>();
    if (!camera)
        return;
    camera->beforeDrawing.add(*this, [this, camera] {
        if (isRunning())
            current = camera;
    });
}

}  // namespace pellion
