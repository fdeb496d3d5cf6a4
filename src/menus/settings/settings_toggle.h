#pragma once

#include "engine/scene/behaviour.h"
#include "engine/storage/named_enum.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

/// A value's name is also its preference's key.
PELLION_NAMED_ENUM(SettingsToggleType, GRAPHICS, SOUNDS, MUSIC, HELMET, NONE)

/// Keeps the toggle on its object in a preference. The graphics toggle also switches the quality of drawing.
class SettingsToggle final : public Behaviour {
public:
    /// The image and the labels are optional.
    struct ToggleData {
        SettingsToggleType settingsToggleType = SettingsToggleType::NONE;
        Ref<ui::Image> toggleImage;
        std::string onTextString;
        std::string offTextString;
        Ref<ui::Text> onText;
        Ref<ui::Text> offText;
        Color onTextColor = colors::white;  // of whichever label holds at the moment
        Color offTextColor{0.5f, 0.5f, 0.5f, 1};
    };

    ToggleData toggleData;

    // Taken in the first frame.
    Ref<ui::Toggle> m_Toggle;
    std::string prefsName;
    ui::Sprite defaultSprite;
    ui::Sprite toggleOnSprite;
    bool m_isOn = true;

    /// A setting that was never stored is on.
    static bool isStoredOn(SettingsToggleType type);
    static void setHighQuality(bool high);

    void UpdateToggle(bool isOn);

private:
    void onEnable() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { store(); }

    void store();
};

}  // namespace pellion
