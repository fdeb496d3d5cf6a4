/*
 * Writes each slider's new value into the shared input settings and shows it as text. The
 * listeners run only on a change, so until the first move the settings and the labels keep what
 * they had.
 */
#include "bike/controls/sensitivity_sliders.h"

#include "engine/base/number_text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"

namespace pellion {

void ChangeButtonSensitivity::onStart()
{
    // The flag is read at each change, so it picks both the setting and the label.
    object().get<ui::Slider>()->onValueChanged.add(*this, [this](float value) {
        auto& settings = VehicleInputSettings::instance();
        (isGravityslider ? settings.buttonGravity : settings.buttonSensitivity) = value;
        currentValueText->text = (isGravityslider ? "gravity" : "sensitivity") + toText(value);
    });
}

void ChangeGyroSensitivity::onStart()
{
    object().get<ui::Slider>()->onValueChanged.add(*this, [this](float value) {
        VehicleInputSettings::instance().gyroSensitivity = value;
        currentValueText->text = toText(value);
    });
}

}  // namespace pellion
