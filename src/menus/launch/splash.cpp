/*
 * Loads the game data, then lets a tap start the background load of the next scene. The button
 * stays unusable until the data is in and another second has passed.
 */
#include "menus/launch/splash.h"

#include "core/global_game_manager.h"
#include "engine/ui/image.h"

namespace pellion {

Routine Splash::loadGame()
{
    Time::setScale(1);
    timepassStrings->text = "LOADING..";
    co_await game().loadAllGameData();
    co_await seconds(1);
    TapToStart->usable = true;
    timepassStrings->text = "TAP TO START";
}

void Splash::OnTapToStartClick()
{
    timepassStrings->text = "LAUNCHING..";
    // Keeps a second tap from starting the load twice.
    TapToStart->usable = false;
    for (const auto& image : TapToStart->object().getAll<ui::Image>())
        image->setEnabled(false);
    scenes().loadInBackground(levelName);
}

}  // namespace pellion
