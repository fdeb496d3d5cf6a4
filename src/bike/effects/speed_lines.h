#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MeshRenderer;
class MV_PlayerHandler;

/// Keeps a streaked mesh around a fast rider, and scrolls its texture with the speed.
class SpeedLines final : public Behaviour {
public:
    Ref<SceneObject> speedLines;
    Vec3 speedLinesOffset{0};
    float scrollSpeed = 0.5f;
    float fadeInFrom = 150;  // km/h between which the lines grow from nothing to full strength
    float fadeInTo = 280;
    float offset = 0;  // of the texture

private:
    void onStart() override;
    void onUpdate() override;

    Ref<MeshRenderer> renderer_;
    Ref<MV_PlayerHandler> player_;
};

}  // namespace pellion
