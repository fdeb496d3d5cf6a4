#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerAI;
class CarControllerPlayer;
class RoadController;
namespace ui {
class Slider;
}

/// Two bars that show how far down the strip each bike is.
class DRUpdateProgressSliders final : public Behaviour {
public:
    float sliderLerpSpeed = 10;  // per second
    Ref<ui::Slider> playerSlider;
    Ref<ui::Slider> opponentSlider;

    Ref<CarControllerPlayer> m_PlayerController;
    Ref<CarControllerAI> m_AIController;
    float zPosCorrectionValue = 0;  // the start line

    void UpdateSliders(float zPos);
    void GetPlayer(CarControllerPlayer& player);
    void GetOpponent(CarControllerAI& opponent);

private:
    void onEnable() override;
    void onUpdate() override;

    void follow(ui::Slider& bar, const SceneObject& bike) const;
};

/// Two icons that show the same for a strip laid along x, as `RoadController::SpawnRoad` lays it.
class CarIconController final : public Behaviour {
public:
    static constexpr float minX = -150;
    static constexpr float maxX = 150;

    Ref<SceneObject> carPlayerIcon;
    Ref<SceneObject> carOpponentIcon;
    Ref<RoadController> roadController;
    Ref<SceneObject> player;
    Ref<SceneObject> opponent;

private:
    void onUpdate() override;
};

}  // namespace pellion
