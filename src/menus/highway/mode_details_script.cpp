/*
 * Reads the bike anew at every enable, so a bike changed meanwhile is named correctly.
 */
#include "menus/highway/mode_details_script.h"

#include "core/global_game_manager.h"

namespace pellion {

void ModeDetailsScript::onEnable()
{
    bikeText->text = game().GetCurrentBike().bikeName;
}

}  // namespace pellion
