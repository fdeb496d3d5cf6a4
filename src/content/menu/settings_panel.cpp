/*
 * Builds a full and a short settings dialog on one common base, and the sound rows, which other
 * forms can use too. The switches and sliders are wired to components that sit on the form or
 * beside the switch itself. The full dialog also opens two further dialogs, one for the controls
 * and one for deleting the player's data, and a deletion ends by loading the consent scene.
 */
#include "content/menu/settings_panel.h"

#include "content/bike/controller_settings_panel.h"
#include "content/services/consent_screen.h"
#include "core/profile/data_deletion_script.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene_manager.h"
#include "menus/menu_sides.h"
#include "menus/settings/settings_toggle.h"
#include "menus/settings/sound_settings.h"
#include "services/consent/user_consent_manager.h"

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
    // toggleData takes data as it stands, so both texts must be filled in before this line.
    row.toggle("graphicsToggle").key("G").add<SettingsToggle>().toggleData = data;
}

// Common to both kinds of settings panel: a row added here also turns up in the short one, in the
// middle of a match.
ui::Builder addSettingsDialog(ui::Builder canvas)
{
    auto panel = canvas.dialog("settingsPanel", "SETTINGS").width(rowWidth + 80).spacing(12).hidden();
    addSoundSettings(panel);
    addGraphicsSetting(panel);
    return panel;
}

void addDoneButton(ui::Builder row, ui::Builder panel)
{
    auto done = row.primaryButton("closeSettingsButton", "DONE").width(310).key("Return").quietKey("Escape");
    // panel is captured by value because the parameter is gone by the time of the click; the
    // copied handle still leads to the same dialog.
    done.onClick(panel.object(), [panel] { panel.hidden(); });
}

/// As at a first start, since the answer about adverts has gone with the rest.
void startAfresh()
{
    if (const auto sound = SoundManager::Instance())
        sound->SetSound(sound->Getsound());  // applies all of its settings, which are back at their defaults
    // A static member, so loading another scene would not reset it.
    MenuSides::lastShown = MenuSide::Highway;
    scenes().load(UserConsentManager::sceneName);
}

ui::Builder addDeletionDialog(ui::Builder canvas)
{
    auto panel = canvas.dialog("deletionDialog", "START OVER?").width(680).hidden();
    panel.paragraph("warning", "Your coins, bikes, levels and settings will be deleted. This cannot be undone.");

    // Only a tap deletes: both keys keep the data.
    auto& script = panel.add<DataDeletionScript>();
    auto buttons = panel.row("buttons");
    // The order matters: startAfresh reads the sound setting back and leaves the scene, so the
    // data has to be cleared first.
    buttons.secondaryButton("confirmDeleteButton", "DELETE").height(76).color(palette::red).onClick(script, [&script] {
        script.ClearData();
        startAfresh();
    });
    auto keep = buttons.primaryButton("keepDataButton", "KEEP").width(240).key("Escape").quietKey("Return");
    keep.onClick(script, [panel] { panel.hidden(); });
    return panel;
}

}  // namespace

void addSoundSettings(ui::Builder form)
{
    // Two components share the sliders: this one answers the switches, SettingHandler the movement
    // of the sliders. The widgets must be assigned before the listeners are added, since those are
    // attached through the same references. Each call adds another pair of components, so call it
    // once per form.
    auto& settings = form.add<SettingOfSoundManager>();
    auto music = form.settingRow("musicRow", Icon::Music, "MUSIC").width(rowWidth);
    settings.musicBar = music.slider("musicBar").offset({-24, 0});
    settings.audioSound = music.toggle("audioSound").key("M");
    auto effects = form.settingRow("effectsRow", Icon::Sound, "EFFECTS").width(rowWidth);
    settings.sfxBar = effects.slider("sfxBar").offset({-24, 0});
    settings.sfxSound = effects.toggle("sfxSound").key("E");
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
    auto panel = addSettingsDialog(canvas);

    // Made after the settings dialog on the same canvas, so it lies over that one, which stays
    // open beneath it. The same goes for the deletion dialog below.
    SceneObject& controls = addControllerSettingsPanel(canvas).object();
    auto more = panel.row("more").padding(ui::Insets::sides(0, 8));
    // controls is itself a reference, so the capture binds to the scene object and stays valid
    // after this function returns.
    more.secondaryButton("controlsButton", "CONTROLS")
        .width(310)
        .withIcon(Icon::Handling)
        .key("C")
        .onClick(controls, [&controls] { controls.show(); });
    addPrivacyButton(more).width(310).key("P");

    SceneObject& deletion = addDeletionDialog(canvas).object();
    auto buttons = panel.row("buttons");
    buttons.secondaryButton("deleteDataButton", "DELETE DATA")
        .width(310)
        .color(palette::raised)
        .onClick(deletion, [&deletion] { deletion.show(); });
    addDoneButton(buttons, panel);
    return panel;
}

ui::Builder addShortSettingsPanel(ui::Builder canvas)
{
    auto panel = addSettingsDialog(canvas);
    addDoneButton(panel.row("buttons").padding(ui::Insets::sides(0, 8)), panel);
    return panel;
}

}  // namespace pellion
