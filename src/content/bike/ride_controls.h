#pragma once

#include "content/theme/builder.h"

namespace pellion {

class HandleNos;
class VehicleUIButton;

/// What the rest of the ride has to wire up. Steering, gas, brake, wheelie, nitro and horn work by themselves.
struct RideControls {
    Ref<SceneObject> root;
    Ref<VehicleUIButton> gasButton;
    Ref<HandleNos> nitro;
    Ref<ui::Button> wheelieButton;
    Ref<ui::Button> shiftUpButton;
    Ref<ui::Button> shiftDownButton;
    Ref<ui::Button> hornButton;
    Ref<ui::Toggle> sirenToggle;
};

/// Turns the ring of a hold button into a nitro gauge, and answers the part that fills.
ui::Image& addNitroGauge(ui::Builder button);

/// Fills `hud` with a group named "gameplayControls". The buttons keep to the lower 360 units of the two sides.
RideControls addRideControls(ui::Builder hud);

}  // namespace pellion
