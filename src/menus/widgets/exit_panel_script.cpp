/*
 * Opens the exit dialog from the back key, and turns a yes into a request to quit.
 */
#include "menus/widgets/exit_panel_script.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace pellion {

void ExitPanelScript::onUpdate()
{
    if (input::keyHeld(input::backKey))
        object().child(0).show();
}

void ExitPanelScript::ExitYesButtonClick()
{
    world().requestQuit();
}

}  // namespace pellion
