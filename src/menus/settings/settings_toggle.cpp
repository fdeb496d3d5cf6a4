/*
 * Reads a preference into the toggle in onStart(), follows it in m_isOn, and writes it back
 * through store(). The graphics kind is stored on each UpdateToggle(), while the other kinds wait
 * until the application pauses or quits. Labels and image are redrawn from the same call, so the
 * look and m_isOn change together.
 */
#include "menus/settings/settings_toggle.h"

#include "core/global_game_manager.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"

namespace pellion {

bool SettingsToggle::isStoredOn(SettingsToggleType type)
{
    // A missing key reads as 1, which is on. A stored number other than 1 counts as off.
    return preferences().getInt(nameOf(type), 1) == 1;
}

void SettingsToggle::setHighQuality(bool high)
{
    setQuality(high ? Quality::High : Quality::Low);
    globalProgress().graphicsQuality = high ? GraphicsQuality::HIGH : GraphicsQuality::LOW;
}

/// Each menu has a graphics toggle, so the preference may have changed while this one was hidden.
void SettingsToggle::onEnable()
{
    // On the first showing the toggle has not been taken yet, and onStart() does the reading
    // instead.
    if (!m_Toggle || toggleData.settingsToggleType != SettingsToggleType::GRAPHICS)
        return;
    const bool stored = isStoredOn(SettingsToggleType::GRAPHICS);
    m_Toggle->setOn(stored);
    UpdateToggle(stored);
}

void SettingsToggle::onStart()
{
    prefsName = nameOf(toggleData.settingsToggleType);
    // Taken before UpdateToggle() can replace the picture, as this is what the off state goes back
    // to.
    if (toggleData.toggleImage)
        defaultSprite = toggleData.toggleImage->sprite;
    toggleOnSprite = game().stageData.toggleOnSprite;
    if (toggleData.onText)
        toggleData.onText->text = toggleData.onTextString;
    if (toggleData.offText)
        toggleData.offText->text = toggleData.offTextString;

    const bool stored = isStoredOn(toggleData.settingsToggleType);
    m_Toggle = object().get<ui::Toggle>();
    // Set before the handler is connected, so the stored value is applied once, by the call at the
    // end.
    m_Toggle->setOn(stored);
    m_Toggle->onValueChanged.add(*this, [this](bool isOn) { UpdateToggle(isOn); });
    UpdateToggle(stored);
}

void SettingsToggle::UpdateToggle(bool isOn)
{
    // The two labels trade colours: when on, onText has onTextColor and offText has offTextColor,
    // and when off it is the reverse.
    if (toggleData.onText)
        toggleData.onText->color = isOn ? toggleData.onTextColor : toggleData.offTextColor;
    if (toggleData.offText)
        toggleData.offText->color = isOn ? toggleData.offTextColor : toggleData.onTextColor;
    if (toggleData.toggleImage)
        toggleData.toggleImage->sprite = isOn ? toggleOnSprite : defaultSprite;
    // Has to come before store(), which writes this field and not the toggle's own state.
    m_isOn = isOn;
    if (toggleData.settingsToggleType == SettingsToggleType::GRAPHICS)
        store();
}

void SettingsToggle::onApplicationPause(bool paused)
{
    // A mobile system may end a paused application without a quit call, so this can be the last
    // chance to save.
    if (paused)
        store();
}

void SettingsToggle::store()
{
    if (!m_Toggle)
        return;  // it has not read its preference yet
    if (toggleData.settingsToggleType == SettingsToggleType::GRAPHICS) {
        if (!object().isActiveInHierarchy())
            return;  // it stored its last change at once, and may be out of date by now
        setHighQuality(m_isOn);
    }
    preferences().setInt(prefsName, m_isOn ? 1 : 0);
    preferences().save();
}

}  // namespace pellion
