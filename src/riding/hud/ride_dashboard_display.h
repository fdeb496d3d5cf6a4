#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// Shows the player handler's numbers. The handler stays inert in a scene without one.
class RideDashboardDisplay final : public Behaviour {
public:
    Ref<ui::Text> score;
    Ref<ui::Text> speed;
    Ref<ui::Text> distance;
    // The parent of each of these four is its badge.
    Ref<ui::Text> highSpeed;
    Ref<ui::Text> oppositeDirection;
    Ref<ui::Text> timeLeft;
    Ref<ui::Text> combo;
    Ref<ui::Slider> bombSlider;

    Ref<MV_PlayerHandler> player;

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    Routine keepReadOuts();
    void showTimePanel() const;

    Ref<SceneObject> comboMImage;
    Ref<SceneObject> highSpeedImage;
    Ref<SceneObject> oppositeDirectionImage;
    Ref<SceneObject> timeAttackImage;
    Ref<SceneObject> bombRect;
    Vec3 comboDefPos{0};
    Vec3 highSpeedDefPos{0};  // this badge does not slide
    Vec3 oppositeDirectionDefPos{0};
    Vec3 bombDefPos{0};
};

}  // namespace pellion
