#include "content/menu/settings_panel.h"

#include "content/bike/controller_settings_panel.h"
#include "content/services/consent_screen.h"
#include "menus/settings/settings_toggle.h"
#include "menus/settings/sound_settings.h"

namespace pellion {
namespace {

constexpr float rowWidth = 660;

void addGraphicsSetting(ui::Builder form)
{
    auto row = form.settingRow("graphicsRow", Icon::Sunny, "GRAPHICS").width(rowWidth);
    SettingsToggle::ToggleData data{.settingsToggleType = SettingsToggleType::GRAPHICS,
                                    .onTextString = "HIGH",
                                    .offTextString = "LOW",
                                    .offTextColor = palette::grey};
    data.offText = row.heading("offText", "").fontSize(30);
    row.heading("divider", "/").fontSize(30).color(palette::grey);
    data.onText = row.heading("onText", "").fontSize(30).width(72).align(ui::anchor::left);
    row.toggle("graphicsToggle").add<SettingsToggle>().toggleData = data;
}

}  // namespace

void addSoundSettings(ui::Builder form)
{
    auto& settings = form.add<SettingOfSoundManager>();
    auto music = form.settingRow("musicRow", Icon::Music, "MUSIC").width(rowWidth);
    settings.musicBar = music.slider("musicBar").offset({-24, 0});
    settings.audioSound = music.toggle("audioSound");
    auto effects = form.settingRow("effectsRow", Icon::Sound, "EFFECTS").width(rowWidth);
    settings.sfxBar = effects.slider("sfxBar").offset({-24, 0});
    settings.sfxSound = effects.toggle("sfxSound");
    settings.audioSound->onValueChanged.add(settings, [&settings] { settings.OnMusicValueChange(); });
    settings.sfxSound->onValueChanged.add(settings, [&settings] { settings.OnSfxValueChange(); });

    auto& volumes = form.add<SettingHandler>();
    volumes.SoundSlider = settings.musicBar;
    volumes.SfxSlider = settings.sfxBar;
    settings.musicBar->onValueChanged.add(volumes, [&volumes](float value) { volumes.OnSoundChange(value); });
    settings.sfxBar->onValueChanged.add(volumes, [&volumes](float value) { volumes.OnSfxChange(value); });
}

ui::Builder addSettingsPanel(ui::Builder canvas)
{
    auto panel = canvas.dialog("settingsPanel", "SETTINGS").width(rowWidth + 80).spacing(12).hidden();
    addSoundSettings(panel);
    addGraphicsSetting(panel);

    SceneObject& controls = addControllerSettingsPanel(canvas).object();
    auto more = panel.row("more").padding(ui::Insets::sides(0, 8));
    more.secondaryButton("controlsButton", "CONTROLS")
        .width(310)
        .withIcon(Icon::Handling)
        .onClick(controls, [&controls] { controls.show(); });
    addPrivacyButton(more).width(310);

    auto done = panel.primaryButton("closeSettingsButton", "DONE").key("Return").quietKey("Escape");
    done.onClick(panel.object(), [panel] { panel.hidden(); });
    return panel;
}

}  // namespace pellion
