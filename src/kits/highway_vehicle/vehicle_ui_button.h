#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
}

/// Turns the button on its object into an input that swells while it is held and dies away afterwards.
class VehicleUIButton final : public Behaviour {
public:
    /// Holds the button from code, beside any finger or key.
    bool pressed = false;

    bool isHeld() const;
    /// 0 to 1, as of this frame; 0 while the button is hidden.
    float input();

private:
    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;

    Ref<ui::Button> button_;
    float input_ = 0;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace pellion
