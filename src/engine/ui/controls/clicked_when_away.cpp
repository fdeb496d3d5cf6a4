/*
 * Clicks the button on its own object, if reachable, when the application is paused.
 */
#include "engine/ui/controls/clicked_when_away.h"

#include "engine/ui/controls/button.h"

namespace pellion::ui {

void ClickedWhenAway::onApplicationPause(bool paused)
{
    if (!paused || !isRunning())
        return;
    if (const auto button = object().get<Button>())
        button->clickIfReachable();
}

}  // namespace pellion::ui
