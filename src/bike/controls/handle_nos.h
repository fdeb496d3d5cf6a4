#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class RoadPickup;
class Tween;

namespace ui {
class Button;
class Image;
}  // namespace ui

/// Drains the nitro button's fill while it is held, and hides the button when that is used up. It must not sit on
/// the button's own object, or it would not hear of the refill.
class HandleNos final : public Behaviour {
public:
    static constexpr float fullFillTime = 10;  // seconds

    Ref<ui::Button> nosButton;
    Ref<ui::Image> nosFillImage;
    Event<> eventOnNosOn;
    Event<> eventOnNosOff;
    float fillTime = fullFillTime;  // seconds that a press takes to drain what is left
    float nosReductionSpeed = 5;    // each press takes this many frame times off `fillTime`
    bool isNosDown = false;

    void NosDown(bool isDown);
    void ResetNos();
    /// Switches nitro off without refilling it.
    void DisableNos();
    void GetPickup(const RoadPickup& pickup);

private:
    void onEnable() override;
    void startDraining();
    void runOut();

    Ref<Tween> drain_;
};

}  // namespace pellion
