/*
 * Opens the environments that stored preferences mark as unlocked, and keeps the toggles and the
 * selected environment in step. `choices` pairs each toggle with its stage, both for binding the
 * callbacks and for finding the toggle to switch on. Each enabling reads the preferences again, so
 * a reward won in the meantime takes effect at the next visit.
 */
#include "menus/highway/environment_selection_ui_handler.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/messages/messaging_system.h"
#include "engine/storage/preferences.h"

namespace pellion {

std::vector<std::pair<Ref<ui::Toggle>, CurrentStageype>> EnvironmentSelectionUIHandler::choices() const
{
    using enum CurrentStageype;
    return {{beachToggle, BEACH}, {cityToggle, CITY}, {wildwestToggle, DESERT}, {winterlandToggle, SNOW}};
}

void EnvironmentSelectionUIHandler::onStart()
{
    for (const auto& [toggle, stage] : choices()) {
        toggle->onValueChanged.add(*this, [this, stage = stage](bool on) {
            // A toggle also reports going off, and that must not select its stage.
            if (on)
                SelectEnvironment(stage);
        });
    }
}

void EnvironmentSelectionUIHandler::onEnable()
{
    using namespace GlobalStringsContainer;
    openIfUnlocked(CITYMODEPREF, *cityToggle, *cityModeLock,
                   "CITY MODE IN NOW UNLOCKED! PLAY IT FOR A DIFFERENT EXPERIENCE!");
    openIfUnlocked(DESERTMODEPREF, *wildwestToggle, *wildwestModeLock,
                   "WILDWEST MODE IN NOW UNLOCKED! PLAY IT IF YOU WANT TO ENJOY THE RIDE!");
    openIfUnlocked(SNOWMODEPREF, *winterlandToggle, *winterlandModeLock,
                   "WINTERLAND MODE IN NOW UNLOCKED! TO HAVE A THIRILLING RIDE YOU MUST PLAY IT!");

    const CurrentStageype selected = game().GetSelectedEnvironment();
    for (const auto& [toggle, stage] : choices()) {
        if (stage == selected)
            toggle->setOn(true);
    }
}

void EnvironmentSelectionUIHandler::openIfUnlocked(const std::string& preference, ui::Toggle& toggle, SceneObject& lock,
                                                   const char* message)
{
    // Any value but 1 leaves the toggle and its lock as they are; nothing here closes an
    // environment again.
    if (preferences().getInt(preference) != 1)
        return;
    toggle.usable = true;
    lock.hide();

    const std::string shownPreference = preference + "Shown";
    // With messages off the mark is not written, so the news stays pending until they are on.
    if (showUnlockedMessages && preferences().getInt(shownPreference) == 0) {
        MessagingSystem::instance->ShowMessage("CONGRATULATIONS!", message, false);
        preferences().setInt(shownPreference, 1);
        preferences().save();
    }
}

void EnvironmentSelectionUIHandler::SelectEnvironment(CurrentStageype selectedStage)
{
    globalProgress().selectedEnvironment = selectedStage;
}

}  // namespace pellion
