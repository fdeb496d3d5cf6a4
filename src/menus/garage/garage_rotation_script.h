#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"

namespace pellion {

/// The turntable: turns by itself, and with the finger while that drags.
class GarageRotationScript final : public Behaviour {
public:
    float rotationSpeed = 10;  // degrees per second
    float xSpeed = 5;          // degrees per second, for each unit of the interface dragged in a frame
    float ySpeed = 5;
    Ref<ui::Button> eventTrigger;  // the surface to drag on

    float x = 0;  // degrees; the yaw
    float y = 0;
    bool isDrag = false;
    bool screenTapped = false;

    void OnPointerDrag(const ui::Touch& /*eventData*/) { isDrag = true; }
    void OnEndDrag(const ui::Touch& /*eventData*/) { isDrag = false; }
    /// Binds those two to `eventTrigger`.
    void HandleDragEvent();

private:
    void onUpdate() override;
    void onDisable() override { isDrag = false; }
};

}  // namespace pellion
