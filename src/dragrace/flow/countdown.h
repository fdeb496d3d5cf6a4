#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerAI;
class CarControllerPlayer;
namespace ui {
class Text;
}

/// Counts down from the moment that it is shown, and holds both bikes until its last digit has gone.
class Countdown final : public Behaviour {
public:
    Ref<ui::Text> countdownText;
    int count = 3;
    float time = 4;  // seconds left

    Ref<CarControllerPlayer> carController;
    Ref<CarControllerAI> carControllerAI;

private:
    void onStart() override { letBikesRun(false); }
    void onUpdate() override;

    void letBikesRun(bool run);
};

}  // namespace pellion
