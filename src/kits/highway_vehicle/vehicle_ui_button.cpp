#include "kits/highway_vehicle/vehicle_ui_button.h"

#include "engine/ui/controls/button.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {

bool VehicleUIButton::isHeld() const
{
    return isRunning() && (pressed || (button_ && button_->held()));
}

float VehicleUIButton::input()
{
    // Whoever asks first moves it on, so that a press is never read a frame late.
    if (std::exchange(lastFrame_, Time::frame()) != Time::frame()) {
        const auto& settings = VehicleInputSettings::instance();
        const float rate = isHeld() ? settings.buttonSensitivity : -settings.buttonGravity;
        input_ = clamp01(input_ + rate * Time::delta());
    }
    return input_;
}

void VehicleUIButton::onCreate()
{
    button_ = object().get<ui::Button>();
}

void VehicleUIButton::onDisable()
{
    pressed = false;
    input_ = 0;
}

void VehicleUIButton::onUpdate()
{
    input();
}

}  // namespace pellion
