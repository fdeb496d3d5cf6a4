#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace pellion {

class CarControllerAI;
class CarControllerPlayer;
class CarIconController;
class Countdown;
class DragRaceController;
class GameController;
class RoadController;
namespace ui {
class Text;
}

/// Puts the two chosen bikes on the start line and wires them to the race. Create it after the race's controller.
class RaceLoader final : public Behaviour {
public:
    std::vector<Template> carSet;          // by garage bike
    std::vector<Template> opponentCarSet;  // by rung of the ladder
    Ref<SceneObject> playerPos;
    Ref<SceneObject> opponentPos;

    Ref<DragRaceController> m_dragRaceController;
    Ref<Countdown> countdown;
    Ref<RoadController> roadController;
    Ref<GameController> gameController;
    Ref<CarIconController> carIconController;  // optional
    Ref<SceneObject> tachometerArrow;
    Ref<SceneObject> nitrometerArrow;
    Ref<SceneObject> speedometerArrow;
    Ref<ui::Text> gearText;

    Ref<CarControllerPlayer> player;
    Ref<CarControllerAI> aiBike;

    void NextGear();
    void PreviousGear();
    void EnableNitro();
    void StartRace() {}

private:
    void onCreate() override;

    void Load(int selectedBikeIndex);
    void LoadOpponent(int selectedOpponentBikeIndex);
};

}  // namespace pellion
