#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Text;
}

/// Breaks an endless ride for an interstitial every two minutes of game time, after a countdown.
class ShowAdInEndlessMode final : public Behaviour {
public:
    Ref<SceneObject> popup;
    Ref<ui::Text> timeText;
    bool testing = false;  // every 5 seconds instead

    void ShowAd();

private:
    void onStart() override;
    void arm();
    Routine countDown();
};

}  // namespace pellion
