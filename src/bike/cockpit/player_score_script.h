#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class BikeController;

namespace ui {
class Text;
}

/// The pace counter and its stopwatch. They are for show: neither is the ride's score, and neither is stored.
class PlayerScoreScript final : public Behaviour {
public:
    float countingSpeed = 50;  // km/h
    float timingSpeed = 100;   // km/h

    // Found in the first frame.
    Ref<SceneObject> highSpeedUI;
    Ref<ui::Text> inGameScoreText;
    Ref<ui::Text> highSpeedText;
    Ref<BikeController> bikeController;

    int inGameScore = 0;
    float highSpeedFloat = 0;  // seconds

private:
    void onStart() override;

    void tick();
    float readSpeed() const;  // km/h
};

}  // namespace pellion
