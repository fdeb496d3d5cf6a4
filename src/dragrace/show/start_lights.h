#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Beside the `Countdown`: lights one more of the gantry's lamps, with a beep, for each digit, and the green one at
/// the start signal.
class StartLights final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> amberLights;  // one for each digit
    Ref<SceneObject> greenLight;
    Ref<SceneObject> lastCall;  // shown from the last digit to the signal, while the bikes may rev again

private:
    void onEnable() override;
    void onLateUpdate() override;

    void go();

    int shownDigit_ = -1;
};

}  // namespace pellion
