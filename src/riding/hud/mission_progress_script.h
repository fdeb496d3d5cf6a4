#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;

namespace ui {
class Slider;
}

/// Shows how far along the level the player is, with a mark for each checkpoint.
class MissionProgressScript final : public Behaviour {
public:
    // Taken from the run manager when the player spawns.
    Ref<ui::Slider> progressSlider;
    Ref<ui::Slider> checkPointSlider;
    Ref<SceneObject> playerTransform;
    std::vector<Ref<SceneObject>> checkPointTransformsList;

    void Initialize(MV_PlayerHandler& player);

private:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace pellion
