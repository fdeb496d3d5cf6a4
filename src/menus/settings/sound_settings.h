#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

// The scene binds the controls' change events to these behaviours' operations.
namespace pellion {

/// Hands volumes, from 0 to 1, to the sound manager; in its first frame the stored ones.
class SettingHandler final : public Behaviour {
public:
    /// For a menu that plays its clicks through a source of its own.
    static inline Event<float> OnSfxVolumeChanged;

    Ref<ui::Slider> SoundSlider;
    Ref<ui::Slider> SfxSlider;

    /// The music's volume.
    void OnSoundChange(float Value);
    void OnSfxChange(float Value);

private:
    void onStart() override;
};

/// Shows the stored sound settings on four controls each time that it is shown, and stores what they are set to.
class SettingOfSoundManager final : public Behaviour {
public:
    Ref<ui::Toggle> audioSound;  // the music
    Ref<ui::Toggle> sfxSound;
    Ref<ui::Slider> musicBar;
    Ref<ui::Slider> sfxBar;

    void OnMusicValueChange();
    void OnSfxValueChange();
    void OnSoundValueChangeSlider();
    void OnSfxValueSlider();

private:
    void onEnable() override;
};

}  // namespace pellion
