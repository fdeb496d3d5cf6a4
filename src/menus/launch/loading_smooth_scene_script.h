#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

/// The screen between the menu and a ride: settles the ride's way, and loads it.
class LoadingSmoothSceneScript final : public Behaviour {
public:
    Ref<ui::Image> loadingSlider;
    Ref<ui::Text> loadingText;
    bool loadGameplay = false;  // not in use

private:
    void onStart() override;
};

}  // namespace pellion
