/*
 * Ties three toggles to the riding modes through one shared list. Switching a toggle on stores its
 * mode in the progress data, where the menu manager reads it, and enabling the screen marks the
 * stored mode again.
 */
#include "menus/highway/main_mode_selection_ui_handler.h"

#include "core/global_game_manager.h"

namespace pellion {

std::vector<std::pair<Ref<ui::Toggle>, SelectedMainModeType>> MainModeSelectionUIHandler::choices() const
{
    using enum SelectedMainModeType;
    return {{careerModeButton, CAREER}, {endlessModeButton, ENDLESS}, {dragRacingModeButton, DRAGRACE}};
}

void MainModeSelectionUIHandler::onStart()
{
    for (const auto& [toggle, mode] : choices()) {
        toggle->onValueChanged.add(*this, [this, mode = mode](bool on) {
            // Choosing another mode also switches the old toggle off, and that event must not
            // store the old mode.
            if (on)
                ButtonClicked(mode);
        });
    }
}

void MainModeSelectionUIHandler::ButtonClicked(SelectedMainModeType modeType)
{
    globalProgress().selectedGameMode = modeType;
}

void MainModeSelectionUIHandler::InitModeSelection()
{
    // Read once before the loop, so that a handler that runs during setOn can't alter the
    // comparison.
    const SelectedMainModeType selected = globalProgress().selectedGameMode;
    for (const auto& [toggle, mode] : choices())
        toggle->setOn(mode == selected);
}

}  // namespace pellion
