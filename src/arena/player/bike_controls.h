#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Image;
}  // namespace ui

class MotorbikeController;

/// Hands what the on-screen buttons and their keys say to the player's bike.
class BikeControls final : public Behaviour {
public:
    Ref<ui::Button> leftButton;
    Ref<ui::Button> rightButton;
    Ref<ui::Button> gasButton;
    Ref<ui::Button> brakeButton;
    Ref<ui::Button> nitroButton;
    Ref<ui::Button> jumpButton;
    Ref<ui::Button> cameraButton;
    Ref<ui::Image> nitroRing;

private:
    void onEnable() override;
    void onDisable() override;
    void onFixedUpdate() override;
    void onUpdate() override;

    float jumpWish_ = 0;  // seconds for which a press still counts
};

}  // namespace pellion
