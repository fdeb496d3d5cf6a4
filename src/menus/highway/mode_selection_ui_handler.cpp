/*
 * Keeps the chosen way in both the progress data and the preferences. Enabling the screen stores
 * the current way again, which brings the two into step.
 */
#include "menus/highway/mode_selection_ui_handler.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/storage/preferences.h"

namespace pellion {

void ModeSelectionUIHandler::onEnable()
{
    OnSelectMode(globalProgress().selectedMode);
}

void ModeSelectionUIHandler::OnSelectMode(int i)
{
    globalProgress().selectedMode = i;
    preferences().setInt(GlobalStringsContainer::SELECTEDWAYTYPEPREF, i);
}

}  // namespace pellion
